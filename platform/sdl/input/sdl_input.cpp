/*
 * Sorts SDL's events into pointer moves and presses, held controls and one-off key presses, and
 * hands them to the game once a frame. handle may run many times between frames; takeFrame then
 * merges what has gathered into the InputState. Either the mouse or the touches drive the pointer,
 * as touchPointer_ says, and both go through the same PointerQueue in logical coordinates. A
 * controller feeds the same set of controls as the keyboard.
 */
#include "platform/sdl/input/sdl_input.hpp"

namespace bf {

namespace {

using Kind = PointerQueue::Kind;

// Goes by scancode, the key's place on the keyboard, so A and D stay side by side on any layout.
// Both Enter keys give one control.
std::optional<Control> keyControl(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT:
      return Control::Left;
    case SDL_SCANCODE_RIGHT:
      return Control::Right;
    case SDL_SCANCODE_UP:
      return Control::Up;
    case SDL_SCANCODE_DOWN:
      return Control::Down;
    case SDL_SCANCODE_A:
      return Control::A;
    case SDL_SCANCODE_D:
      return Control::D;
    case SDL_SCANCODE_SPACE:
      return Control::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Control::Enter;
    case SDL_SCANCODE_PAGEUP:
      return Control::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Control::PageDown;
    default:
      return std::nullopt;
  }
}

#ifndef __EMSCRIPTEN__
std::optional<Control> padControl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Control::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Control::PadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Control::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Control::PadDown;
    case SDL_CONTROLLER_BUTTON_A:
      return Control::PadA;
    case SDL_CONTROLLER_BUTTON_B:
      return Control::PadB;
    case SDL_CONTROLLER_BUTTON_START:
      return Control::PadStart;
    default:
      return std::nullopt;
  }
}

// The negative side has one step more, so each side has its own divisor: -32768 gives exactly -1
// and 32767 exactly 1.
double axisValue(Sint16 v) {
  return v < 0 ? v / 32768.0 : v / 32767.0;
}
#endif

}  // namespace

SdlInput::~SdlInput() {
#ifndef __EMSCRIPTEN__
  if (pad_ != nullptr) SDL_GameControllerClose(pad_);
#endif
}

// Returns true for the kinds of event dealt with here, even when this one is then ignored, such as
// a mouse move while touch is the pointer.
bool SdlInput::handle(const SDL_Event& event, const WindowMetrics& metrics) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse; those come in as fingers.
      if (!touchPointer_ && event.motion.which != SDL_TOUCH_MOUSEID) {
        const LogicalPoint p = metrics.mouseToLogical(event.motion.x, event.motion.y);
        pointer_.push(Kind::Move, p.x, p.y);
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouseButton(event.button, metrics);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      finger(event.tfinger, metrics);
      return true;
    case SDL_KEYDOWN:
      key(event.key);
      return true;
    case SDL_KEYUP:
      // A key that maps to no control has nothing to let go of.
      if (const std::optional<Control> c = keyControl(event.key.keysym.scancode))
        controls_.set(*c, false);
      return true;
#ifndef __EMSCRIPTEN__
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      controller(event);
      return true;
#endif
    case SDL_TEXTINPUT:
      keys_.typed += event.text.text;
      return true;
    default:
      return false;
  }
}

void SdlInput::mouseButton(const SDL_MouseButtonEvent& e, const WindowMetrics& m) {
  // Drops the mouse events SDL makes from touches, since the same touch also arrives as a finger
  // and would press twice.
  if (touchPointer_ || e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  const LogicalPoint p = m.mouseToLogical(e.x, e.y);
  pointer_.push(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, p.x, p.y);
}

void SdlInput::finger(const SDL_TouchFingerEvent& e, const WindowMetrics& m) {
  // Touches SDL makes from the mouse only count when touch is the pointer.
  if (!touchPointer_ && e.touchId == SDL_MOUSE_TOUCHID) return;
  const LogicalPoint p = m.touchToLogical(e.x, e.y);
  if (e.type == SDL_FINGERDOWN) {
    if (finger_) return;  // the first finger down is the pointer
    // Held until this finger lifts. Other fingers are ignored meanwhile, and one still down after
    // the lift does not take over: it takes a new touch to start again.
    finger_ = e.fingerId;
    pointer_.push(Kind::Down, p.x, p.y);
    return;
  }
  if (!finger_ || *finger_ != e.fingerId) return;
  if (e.type == SDL_FINGERUP) {
    // Cleared before the release is queued, so the next finger down becomes the pointer.
    finger_.reset();
    pointer_.push(Kind::Up, p.x, p.y);
    return;
  }
  pointer_.push(Kind::Move, p.x, p.y);
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
  const SDL_Scancode code = e.keysym.scancode;
  // Set ahead of the repeat check, so holding the key goes on deleting; everything after that
  // check happens once per press.
  if (code == SDL_SCANCODE_BACKSPACE) keys_.backspace = true;  // repeats while held
  if (e.repeat != 0) return;
  // Undo and redo follow the letters on the keyboard, wherever they stand.
  const bool ctrl = (e.keysym.mod & KMOD_CTRL) != 0, shift = (e.keysym.mod & KMOD_SHIFT) != 0;
  // Ctrl+Z undoes and Ctrl+Shift+Z redoes, as Ctrl+Y does.
  if (ctrl && e.keysym.sym == SDLK_z) (shift ? keys_.redo : keys_.undo) = true;
  if (ctrl && e.keysym.sym == SDLK_y) keys_.redo = true;
  if (ctrl && e.keysym.sym == SDLK_v && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    if (text != nullptr) keys_.typed += text;  // the prompt drops line breaks
    // SDL allocates the clipboard text and the caller has to free it; freeing null does nothing.
    SDL_free(text);
  }
  // Enter is recorded twice, as a held control here and as a single press in keys_ below.
  if (const std::optional<Control> c = keyControl(code)) controls_.set(*c, true);
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      keys_.back = true;
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      keys_.enter = true;
      break;
    default:
      break;
  }
}

#ifndef __EMSCRIPTEN__
// One controller plays at a time: the first plugged in, or the next one when
// it leaves.
void SdlInput::controller(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device SDL gives an index, which is what opening needs; the other controller
    // events carry an instance id, compared with ours below.
    if (pad_ == nullptr) pad_ = SDL_GameControllerOpen(e.cdevice.which);
    return;
  }
  // With no controller open this is -1, which matches no real instance id, so stray events are
  // dropped.
  const SDL_JoystickID ours =
      pad_ != nullptr ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) : -1;
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (e.cdevice.which != ours) return;
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    // The button-up events of a controller that was pulled out will not come, so whatever was held
    // is let go here.
    controls_.releaseAll();
    // Takes the first remaining device that SDL knows as a controller; pad_ stays null if there is
    // none or it will not open.
    for (int i = 0; i < SDL_NumJoysticks() && pad_ == nullptr; ++i)
      if (SDL_IsGameController(i) == SDL_TRUE) pad_ = SDL_GameControllerOpen(i);
    return;
  }
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    if (e.caxis.which != ours) return;
    // An event carries a single axis, so the other one's last value is kept and the stick is
    // always set as a pair.
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = axisValue(e.caxis.value);
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = axisValue(e.caxis.value);
    controls_.setStick(stickX_, stickY_);
    return;
  }
  if (e.cbutton.which != ours) return;
  if (const std::optional<Control> c = padControl(e.cbutton.button))
    controls_.set(*c, e.type == SDL_CONTROLLERBUTTONDOWN);
}
#endif

// Call once per frame. With botPointer set, the real pointer's events are thrown away and the
// position and button already in state stand; keys and controls still count.
void SdlInput::takeFrame(InputState& state, bool botPointer) {
  if (botPointer) {
    // The queue hands out at most one press or release per call, so emptying it takes a loop, and
    // its own idea of whether the button is down stays in step.
    InputState ignored;
    while (!pointer_.empty()) pointer_.takeFrame(ignored);
  } else {
    pointer_.takeFrame(state);
  }
  // Flags are added to what state already holds and never cleared here, so an input set earlier in
  // the frame survives.
  state.back = state.back || keys_.back;
  controls_.takeFrame(state);
  state.undo = state.undo || keys_.undo;
  state.redo = state.redo || keys_.redo;
  state.enter = state.enter || keys_.enter;
  state.backspace = state.backspace || keys_.backspace;
  state.typed += keys_.typed;
  // Comes last, after the frame's presses and typed text have been copied out.
  keys_.endFrame();
}

}  // namespace bf
