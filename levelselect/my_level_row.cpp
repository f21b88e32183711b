/*
 * Draws one card from the fields MyLevelsControl fills in, and reads no file itself. The places of
 * the picture and the buttons are worked out from the card's own x and y, so they follow it
 * wherever it stands. The same action rectangles position the buttons and give the result text its
 * right edge.
 */
#include "levelselect/my_level_row.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"
#include "levelselect/level_preview.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kPad = 18;
constexpr double kPreviewWidth = 160;  // a fifth of the bricks' area
constexpr double kTextLeft = kPad + kPreviewWidth + 22;
constexpr double kHeaderY = 48;
constexpr double kStarsX = 470, kStarPitch = 54;
constexpr double kActionTop = 100, kActionWidth = 200, kActionHeight = 118, kActionGap = 24;
constexpr int kPanel = makeColour(24, 34, 84);

}  // namespace

void MyLevelRow::onCreate() {
  mask = Rect{0, 0, kWidth, kHeight};
}

Rect MyLevelRow::preview() const {
  // Keeps the proportions of the bricks' area: 160 * 1000 / 800 = 200, which with 18 of padding
  // above and below makes up the card's height of 236.
  const double h = kPreviewWidth * kPreviewedArea.height() / kPreviewedArea.width();
  return {x + kPad, y + kPad, x + kPad + kPreviewWidth, y + kPad + h};
}

Rect MyLevelRow::action(int k) const {
  // For k = 2 the left edge is x + 200 + 2 * 224 = x + 648 and the right edge x + 848, within the
  // card's 880.
  const double left = x + kTextLeft + k * (kActionWidth + kActionGap);
  return {left, y + kActionTop, left + kActionWidth, y + kActionTop + kActionHeight};
}

void MyLevelRow::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  fillRoundedRect(canvas, box(), 20, kPanel, 0.9);
  drawLevelPreview(canvas, bricks, preview());
  const double mid = y + kHeaderY;
  DrawState& state = canvas.state();
  state.colour = kWhite;
  state.alpha = 1;
  state.valign = VAlign::Middle;
  state.font = FontId::font36;
  state.halign = HAlign::Left;
  draw_text_outline(canvas, x + kTextLeft, mid, 2, "Level " + numberText(level));
  const Sprite* star = spriteNamed("spr_star");
  for (int i = 0; i < 3; ++i)
    canvas.image(
        {star, 0, x + kStarsX + kStarPitch * i, mid, 1, 1, 0, kWhite, i < stars ? 1.0 : 0.2});
  state.font = FontId::font24;
  state.halign = HAlign::Right;
  const double right = action(2).right;
  draw_text_outline(canvas, right, mid, 2, resultText());
}

std::string MyLevelRow::resultText() const {
  if (unreadable) return "Cannot be read";
  // Either a score or a star is enough to count as won, so stars with a score of 0 still show a
  // best.
  if (best <= 0 && stars <= 0) return "Not won yet";
  return "Best " + scoreText(best);
}

void MyLevelRow::describe(Fields& out) const {
  out.number("level", level);
  out.number("stars", stars);
  out.number("best", best);
  out.number("bricks", static_cast<double>(bricks.size()));
}

}  // namespace bf
