/*
 * Drops in a panel for a lost level and lets the player try again or leave. The picture, title and
 * buttons all hang from top(), which turns timer into a height, so the boxes tested for presses
 * move with what is drawn. A press stores its button in pressed_, and the release acts on it.
 */
#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "shell/screens.hpp"
#include "ui/easing.hpp"
#include "ui/finger.hpp"
#include "ui/panel_button.hpp"
#include "ui/text_outline.hpp"

namespace bf {

void GameOver::onCreate() {
  depth = -3000;
  timer = 0;
}

namespace {

constexpr int kFallFrames = 90;  // then it rests at 680, its buttons under it
constexpr double kButtonsBelow = 266, kButtonHeight = kFingerTarget;

}  // namespace

double GameOver::top() const {
  // Capping the timer holds the curve at its end value, -240 + 920 = 680.
  return easeOutBounce(std::min(timer, kFallFrames), -240, 920, kFallFrames);
}

Rect GameOver::buttonBox(Choice choice) const {
  // At rest y is 680 + 266 = 946.
  const double y = top() + kButtonsBelow;
  if (choice == Choice::TryAgain) return {160, y, 460, y + kButtonHeight};
  return {500, y, 800, y + kButtonHeight};
}

void GameOver::onPointerPressed() {
  const InputState& in = rt().input();
  // -1 stands for no button, so a press elsewhere leaves the release nothing to do.
  pressed_ = -1;
  for (Choice c : {Choice::TryAgain, Choice::Levels})
    if (buttonBox(c).contains(in.x, in.y)) pressed_ = static_cast<int>(c);
}

// A choice counts when the press that went down on it comes up on it.
void GameOver::onPointerReleased() {
  const InputState& in = rt().input();
  const int pressed = pressed_;
  // Cleared before any return, so a press counts once at most. The box is tested where it is now:
  // mid-fall it may have moved from under a still finger.
  pressed_ = -1;
  if (pressed < 0 || !buttonBox(static_cast<Choice>(pressed)).contains(in.x, in.y)) return;
  playSound("menu_click");
  if (static_cast<Choice>(pressed) == Choice::TryAgain)
    restartLevel(*this);
  else
    rt().gotoScreen(screenAfterLevel(gs()));  // nothing is recorded
}

void GameOver::focusSpots(std::vector<Rect>& out) const {
  for (Choice c : {Choice::TryAgain, Choice::Levels}) out.push_back(buttonBox(c));
}

void GameOver::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const double top = this->top();
  canvas.image({spriteNamed("spr_popup_small"), 0, 130, top, 1, 1, 0, kWhite, 1});
  DrawState& s = canvas.state();
  s.font = FontId::font48;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.alpha = 1;
  draw_text_outline_grad(canvas, 480, top + 116, 2, kYellow, kOrange, "Game#Over");
  drawPanelButton(canvas, buttonBox(Choice::TryAgain), "try again");
  drawPanelButton(canvas, buttonBox(Choice::Levels), "levels");
}

void GameOver::describe(Fields& out) const {
  out.number("timer", timer);
}

}  // namespace bf
