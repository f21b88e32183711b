#include "platform/sdl/input/sdl_input.hpp"

namespace bf {

namespace {

using Kind = PointerQueue::Kind;

}  // namespace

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
    case SDL_TEXTINPUT:
      keys_.typed += event.text.text;
      return true;
    default:
      return false;
  }
}

void SdlInput::mouseButton(const SDL_MouseButtonEvent& e, const WindowMetrics& m) {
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
    finger_ = e.fingerId;
    pointer_.push(Kind::Down, p.x, p.y);
    return;
  }
  if (!finger_ || *finger_ != e.fingerId) return;
  if (e.type == SDL_FINGERUP) {
    finger_.reset();
    pointer_.push(Kind::Up, p.x, p.y);
    return;
  }
  pointer_.push(Kind::Move, p.x, p.y);
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
  const SDL_Scancode code = e.keysym.scancode;
  if (code == SDL_SCANCODE_BACKSPACE) keys_.backspace = true;  // repeats while held
  if (e.repeat != 0) return;
  // Undo and redo follow the letters on the keyboard, wherever they stand.
  const bool ctrl = (e.keysym.mod & KMOD_CTRL) != 0, shift = (e.keysym.mod & KMOD_SHIFT) != 0;
  if (ctrl && e.keysym.sym == SDLK_z) (shift ? keys_.redo : keys_.undo) = true;
  if (ctrl && e.keysym.sym == SDLK_y) keys_.redo = true;
  if (ctrl && e.keysym.sym == SDLK_v && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    if (text != nullptr) keys_.typed += text;  // the prompt drops line breaks
    SDL_free(text);
  }
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      keys_.back = true;
      break;
    case SDL_SCANCODE_LEFT:
      keys_.left = true;
      break;
    case SDL_SCANCODE_RIGHT:
      keys_.right = true;
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      keys_.enter = true;
      break;
    default:
      break;
  }
}

void SdlInput::takeFrame(InputState& state, bool botPointer) {
  if (botPointer) {
    InputState ignored;
    while (!pointer_.empty()) pointer_.takeFrame(ignored);
  } else {
    pointer_.takeFrame(state);
  }
  state.back = state.back || keys_.back;
  state.left = state.left || keys_.left;
  state.right = state.right || keys_.right;
  state.undo = state.undo || keys_.undo;
  state.redo = state.redo || keys_.redo;
  state.enter = state.enter || keys_.enter;
  state.backspace = state.backspace || keys_.backspace;
  state.typed += keys_.typed;
  keys_.endFrame();
}

}  // namespace bf
