#include "levelselect/level_tab.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/colour.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"
#include "levelselect/controller_intro.hpp"
#include "levelselect/ratemeapp.hpp"
#include "play/replay_run.hpp"
#include "play/replay_watch.hpp"
#include "shell/screens.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kPopEnd = 2.1;  // a pop shrinks faster the nearer it gets to 1
constexpr double kRingAbove = 10;
constexpr double kRingSize = 0.8;
// The point of the tab image that stays put while it grows and shrinks.
constexpr double kPivotX = 80, kPivotY = 90;
constexpr double kNumberX = 77, kNumberY = 70;

// One frame of a pop; true when it has just settled.
bool shrink(double& scale) {
  // The gap to kPopEnd grows by a tenth each frame: from 2 the scale goes to 1.99, then 1.979, and
  // settles on the 26th frame. A scale of kPopEnd or more would never shrink.
  scale -= (kPopEnd - scale) / 10;
  if (scale >= 1) return false;
  scale = 1;
  return true;
}

}  // namespace

void LevelTab::onCreate() {
  depth = kDepth;
  sprite = spriteNamed("spr_level_tab");
  mask = Rect{0, 0, kWidth, kHeight};
}

void LevelTab::onPointerPressedOn() {
  pressedOn = !screen().exists<RateMeApp>();
}

void LevelTab::onPointerReleasedOn() {
  if (!pressedOn || screen().exists<RateMeApp>()) return;
  const ControllerIntro* controller = screen().first<ControllerIntro>();
  if (controller != nullptr && controller->pointerTravelled()) return;  // a swipe, not a tap
  if (level > gs().progress.levelReached)
    refuse();
  else
    start();
}

void LevelTab::watchKeptRun() {
  pressedOn = false;  // its release starts nothing
  const std::optional<Replay> run = keptReplay(services(), false, level);
  if (!run) return;
  playSound("menu_click");
  if (const auto why = watchReplay(rt(), *run, kRoomIntro)) services().log.warn(*why);
}

void LevelTab::refuse() {
  refusal = kRefusalFrames;
  playSound("menu_click");
}

void LevelTab::start() {
  playSound("menu_click");
  gs().levelNum = level;
  gs().levelSource = LevelSource::Campaign;
  services().analytics.event("Levels", "Level " + numberText(level) + " played");
  rt().gotoScreen(kRoomMainGame);
}

void LevelTab::onUpdate() {
  if (!runLooked_) {
    runLooked_ = true;
    keptRun = level <= gs().progress.levelReached && hasKeptReplay(services(), false, level);
  }
  const ControllerIntro* controller = screen().first<ControllerIntro>();
  const bool still = controller == nullptr || !controller->pointerTravelled();
  heldFrames_ = pressedOn && rt().input().held && still ? heldFrames_ + 1 : 0;
  if (keptRun && heldFrames_ == kLongPressFrames) watchKeptRun();
  if (refusal > 0) --refusal;
  for (int i = 0; i < 3; ++i) {
    if (scales[i] <= 1) continue;
    if (shrink(scales[i]))
      screen().effect(EffectLayer::Above, false, x + starX(i), y + kStarY - kRingAbove, kRingSize,
                      kYellow);
  }
  if (scale > 1 && shrink(scale)) playSound("hit_heavy");
}

// A few quick swings to the sides, dying away.
double LevelTab::shakeOffset() const {
  const int shaken = kRefusalFrames - refusal;
  if (refusal == 0 || shaken >= kShakeFrames) return 0;
  return 12 * std::sin(shaken * 1.3) * (1 - static_cast<double>(shaken) / kShakeFrames);
}

void LevelTab::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (level > gs().title.lastLevelReached.value_or(0)) {
    canvas.image({spriteNamed("spr_locked"), 0, x + shakeOffset(), y, 1, 1, 0, kWhite, 1});
    return;
  }
  drawOpen(canvas);
}

void LevelTab::drawOpen(Canvas& canvas) const {
  canvas.image({sprite, 0, x - (scale - 1) * kPivotX, y - (scale - 1) * kPivotY, scale, scale, 0,
                kWhite, 1});
  if (scale != 1) return;  // the number and stars come back when the pop settles
  canvas.state().font = FontId::font36;
  canvas.state().halign = HAlign::Center;
  canvas.state().valign = VAlign::Middle;
  canvas.state().colour = kWhite;
  draw_text_outline(canvas, x + kNumberX, y + kNumberY, 2, numberText(level));
  const Sprite* star = spriteNamed("spr_star");
  for (int i = 0; i < stars && i < 3; ++i)
    canvas.image({star, 0, x + starX(i), y + kStarY, scales[i], scales[i], 0, kWhite, 1});
  if (keptRun) drawBadge(canvas);
}

// A small round plate with a play triangle, at the tab's top right.
void LevelTab::drawBadge(Canvas& canvas) const {
  const double cx = x + kWidth - 30, cy = y + 30;
  fillRoundedRect(canvas, {cx - 20, cy - 20, cx + 20, cy + 20}, 20, makeColour(14, 18, 40), 0.85);
  for (double d = -9; d <= 9; d += 1.5) {
    const double half = 10 * (1 - (d + 9) / 18);
    canvas.line(cx - 6 + (d + 9) * 0.9, cy - half, cx - 6 + (d + 9) * 0.9, cy + half, 2, kWhite, 1);
  }
}

// "Win level N first" over the locked tab, N being the highest open level,
// kept on the screen and fading out at the end.
void LevelTab::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (refusal == 0) return;
  DrawState& state = canvas.state();
  state.font = FontId::font36;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  state.alpha = std::min(1.0, refusal / 15.0);
  const double middle = std::clamp(x + kWidth / 2, 250.0, 710.0);
  draw_text_outline(canvas, middle, y + kHeight / 2, 3,
                    "Win level " + numberText(gs().progress.levelReached) + " first");
}

void LevelTab::describe(Fields& out) const {
  out.number("level", level);
  out.number("stars", stars);
  out.number("scale", scale);
  out.numbers("scales", {scales[0], scales[1], scales[2]});
  out.number("refusal", refusal);
}

}  // namespace bf
