#include "play/pause_panel.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/bat.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "shell/comfort.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "ui/finger.hpp"
#include "ui/panel_button.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

using Action = PausePanel::Action;

constexpr double kVeilAlpha = 0.6;
// Seven rows a finger's height, a finger's gap and more apart: the three
// ways on, the two audio toggles, the three settings.
constexpr Rect kPlate{110, 280, 850, 1520};
constexpr double kTitleY = 360;
constexpr double kRow = kFingerTarget, kStep = kFingerTarget + 30;
constexpr double rowTop(int row) {
  return 440 + kStep * row;
}
constexpr Rect wide(int row) {
  return {230, rowTop(row), 730, rowTop(row) + kRow};
}
constexpr Rect setting(int row) {
  return {170, rowTop(row), 790, rowTop(row) + kRow};
}
constexpr Rect toggle(double left) {
  return {left, rowTop(3), left + kRow, rowTop(3) + kRow};
}

constexpr std::array<PausePanel::Button, 8> kButtons{{
    {Action::Resume, wide(0)},
    {Action::Restart, wide(1)},
    {Action::Levels, wide(2)},
    {Action::Music, toggle(320)},
    {Action::Sound, toggle(520)},
    {Action::Vibration, setting(4)},
    {Action::Motion, setting(5)},
    {Action::BrickMarks, setting(6)},
}};

// A toggle's image drawn so that its disc fills the button's box.
void drawToggle(Canvas& canvas, const Sprite* image, bool on, const Rect& box) {
  const double s = roundButtonScale(box.width());
  canvas.image({image, static_cast<int>(on), box.left - kRoundButtonDisc.left * s,
                box.top - kRoundButtonDisc.top * s, s, s, 0, kWhite, 1});
}

GameState& stateOf(Screen& screen) {
  return static_cast<GameState&>(screen.rt().app());
}

double platformMs(Screen& screen) {
  return screen.rt().services().clock.ms();
}

std::string onOff(const char* name, bool on) {
  return std::string(name) + (on ? " on" : " off");
}

}  // namespace

const std::array<PausePanel::Button, 8>& PausePanel::buttons() {
  return kButtons;
}

const PausePanel::Button& PausePanel::button(Action action) {
  for (const Button& b : kButtons)
    if (b.action == action) return b;
  // An action without an entry gets the Resume button, so the returned reference is valid in any
  // case; it points into the constant table and may be kept.
  return kButtons[0];
}

void pausePlay(Screen& screen) {
  // A second call while the panel is open does nothing, so there is one panel to remove and the
  // clock is paused once.
  if (screen.exists<PausePanel>()) return;
  screen.spawn<PausePanel>(0, 0);
  screen.freeze(true);
  stateOf(screen).playClock.pause(platformMs(screen));
}

void resumePlay(Screen& screen) {
  for (PausePanel* panel : screen.all<PausePanel>()) panel->remove();
  if (BatControl* driver = screen.first<BatControl>())
    driver->waitForPointer(screen.rt().input().x);
  screen.freeze(false);
  stateOf(screen).playClock.resume(platformMs(screen));
}

void PausePanel::onCreate() {
  depth = -30000;  // over the play field, the HUD and the floating labels
}

// The back key closes the panel, as it does any panel on a phone; leaving
// the level takes a tap on "levels".
void PausePanel::onUpdate() {
  if (rt().input().back) act(Action::Resume);
}

void PausePanel::onPointerPressed() {
  const InputState& in = rt().input();
  // Forgets any earlier press first, so a press beside the buttons leaves -1 and the release that
  // follows does nothing.
  pressed_ = -1;
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (kButtons[i].box.contains(in.x, in.y)) pressed_ = static_cast<int>(i);
}

void PausePanel::focusSpots(std::vector<Rect>& out) const {
  for (const Button& b : buttons()) out.push_back(b.box);
}

bool PausePanel::modal() const {
  return true;
}

// A button acts when a press that went down on it comes up on it.
void PausePanel::onPointerReleased() {
  const InputState& in = rt().input();
  // The index is copied and cleared before acting, since act may remove this panel or change the
  // screen. A press on music that comes up on sound fails the box test and is dropped.
  const int pressed = pressed_;
  pressed_ = -1;
  if (pressed < 0 || !kButtons[pressed].box.contains(in.x, in.y)) return;
  act(kButtons[pressed].action);
}

void PausePanel::act(Action action) {
  GameState& state = gs();
  Services& s = services();
  switch (action) {
    case Action::Resume:
      playSound("menu_click");
      resumePlay(screen());
      return;
    case Action::Restart:
      playSound("menu_click");
      state.playClock.resume(s.clock.ms());
      keepWinOnDisk();
      restartLevel(*this);
      return;
    case Action::Levels:
      playSound("menu_click");
      state.playClock.resume(s.clock.ms());
      keepWinOnDisk();
      rt().gotoScreen(screenAfterLevel(state));  // a level not won records nothing
      return;
    case Action::Music:
      state.settings.musicState = !state.settings.musicState;
      if (!state.settings.musicState && s.audio.exists(state.music)) s.audio.stop(state.music);
      if (state.settings.musicState && !s.audio.exists(state.music))
        state.music = s.audio.play("music_1", true);
      break;
    case Action::Sound:
      state.settings.audioState = !state.settings.audioState;
      break;
    case Action::Vibration:
      state.settings.vibration = !state.settings.vibration;
      if (state.settings.vibration) buzz(*this, kCatchBuzzMs);  // feel what it does
      break;
    case Action::Motion:
      state.settings.reducedMotion = reducedMotion(*this) ? ReducedMotion::Off : ReducedMotion::On;
      break;
    case Action::BrickMarks:
      state.settings.brickMarks = !state.settings.brickMarks;
      break;
  }
  playSound("menu_click");
  saveIni(s, state);
}

// Paused under the Level Complete panel, the win is already saved; the
// last points it earned join it before the level is left.
void PausePanel::keepWinOnDisk() {
  if (ControllerGame* controller = screen().first<ControllerGame>()) controller->keepWinRecorded();
}

void PausePanel::drawOverlayEnd(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.fillWindow(kBlack, kVeilAlpha);
  drawPanelPlate(canvas, kPlate);
  DrawState& st = canvas.state();
  st.font = FontId::font48;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  st.alpha = 1;
  draw_text_outline_grad(canvas, 480, kTitleY, 2, kYellow, kOrange, "Paused");
  const GameState& state = gs();
  drawPanelButton(canvas, button(Action::Resume).box, "resume");
  drawPanelButton(canvas, button(Action::Restart).box, "restart");
  // "levels" leads where the level came from: the title, My levels, or
  // the editor for a test.
  const char* leave = state.levelSource == LevelSource::TestPlay  ? "editor"
                      : state.levelSource == LevelSource::MyLevel ? "my levels"
                                                                  : "levels";
  drawPanelButton(canvas, button(Action::Levels).box, leave);
  const Rect music = button(Action::Music).box, sound = button(Action::Sound).box;
  drawToggle(canvas, spriteNamed("spr_music_toggle"), state.settings.musicState, music);
  drawToggle(canvas, spriteNamed("spr_sound_toggle"), state.settings.audioState, sound);
  const bool buzzes = state.settings.vibration, calm = reducedMotion(*this, view),
             marks = state.settings.brickMarks;
  drawPanelButton(canvas, button(Action::Vibration).box, onOff("vibration", buzzes), buzzes);
  drawPanelButton(canvas, button(Action::Motion).box, onOff("reduced motion", calm), calm);
  drawPanelButton(canvas, button(Action::BrickMarks).box, onOff("brick marks", marks), marks);
}

void PausePanel::describe(Fields& out) const {
  out.number("pressed", pressed_);
}

}  // namespace bf
