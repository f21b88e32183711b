/*
 * Draws one level tab, starts its level on a press and runs its pops. Whether it looks locked
 * follows the title's last shown progress, while a press follows the real progress, so a newly
 * opened level keeps its lock until the playback in ControllerIntro reaches it. That controller
 * starts a pop by setting a scale above 1; onUpdate then shrinks it back to exactly 1, which
 * drawOpen waits for.
 */
#include "levelselect/level_tab.hpp"

#include <string>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "levelselect/ratemeapp.hpp"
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
  if (screen().exists<RateMeApp>()) return;
  if (level > gs().progress.levelReached) return;
  playSound("menu_click");
  gs().levelNum = level;
  gs().levelSource = LevelSource::Campaign;
  services().analytics.event("Levels", "Level " + numberText(level) + " played");
  rt().gotoScreen(kRoomMainGame);
}

void LevelTab::onUpdate() {
  for (int i = 0; i < 3; ++i) {
    if (scales[i] <= 1) continue;
    if (shrink(scales[i]))
      screen().effect(EffectLayer::Above, false, x + starX(i), y + kStarY - kRingAbove, kRingSize,
                      kYellow);
  }
  if (scale > 1 && shrink(scale)) playSound("hit_heavy");
}

void LevelTab::drawShadow(Canvas& canvas) const {
  if (level > gs().title.lastLevelReached.value_or(0)) {
    canvas.image({spriteNamed("spr_locked"), 0, x, y, 1, 1, 0, kWhite, 1});
    return;
  }
  drawOpen(canvas);
}

void LevelTab::drawOpen(Canvas& canvas) const {
  // At scale 2 the image is drawn 80 left and 90 up, which keeps the pivot in place.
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
}

void LevelTab::describe(Fields& out) const {
  out.number("level", level);
  out.number("stars", stars);
  out.number("scale", scale);
  out.numbers("scales", {scales[0], scales[1], scales[2]});
}

}  // namespace bf
