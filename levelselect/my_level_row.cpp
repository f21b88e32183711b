/*
 * Shows one of the player's levels and starts it on a tap. MyLevelsControl fills in level, stars
 * and best whenever it shows a page; the row only reads them. A press arms the row, and a release
 * on it plays the level only while it is armed.
 */
#include "levelselect/my_level_row.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"
#include "shell/screens.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kStarsX = 280, kStarPitch = 54;
constexpr int kPanel = makeColour(24, 34, 84);

}  // namespace

void MyLevelRow::onCreate() {
  mask = Rect{0, 0, kWidth, kHeight};
}

void MyLevelRow::onPointerReleasedOn() {
  // An empty line has level 0 and ignores taps.
  if (!armed_ || level <= 0) return;
  gs().levelNum = level;
  gs().levelSource = LevelSource::MyLevel;
  playSound("menu_click");
  rt().gotoScreen(kRoomMainGame);
}

void MyLevelRow::onUpdate() {
  // The release frame itself must not disarm, or the tap could be lost before onPointerReleasedOn
  // sees it. Once the pointer is up, a press that ended elsewhere is forgotten.
  if (!rt().input().held && !rt().input().released) armed_ = false;
}

void MyLevelRow::drawShadow(Canvas& canvas) const {
  fillRoundedRect(canvas, box(), 20, kPanel, 0.9);
  const double mid = y + kHeight / 2;
  DrawState& state = canvas.state();
  state.colour = kWhite;
  state.alpha = 1;
  state.valign = VAlign::Middle;
  state.font = FontId::font36;
  state.halign = HAlign::Left;
  draw_text_outline(canvas, x + 30, mid, 2, "Level " + numberText(level));
  const Sprite* star = spriteNamed("spr_star");
  for (int i = 0; i < 3; ++i)
    canvas.image(
        {star, 0, x + kStarsX + kStarPitch * i, mid, 1, 1, 0, kWhite, i < stars ? 1.0 : 0.2});
  state.font = FontId::font24;
  state.halign = HAlign::Right;
  draw_text_outline(canvas, x + kWidth - 30, mid, 2, "Best " + scoreText(best));
}

void MyLevelRow::describe(Fields& out) const {
  out.number("level", level);
  out.number("stars", stars);
  out.number("best", best);
}

}  // namespace bf
