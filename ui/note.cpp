#include "ui/note.hpp"

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kRemoveAbove = -100;
constexpr double kShadowOffset = 10;
constexpr double kShadowAlpha = 0.75;
constexpr double kOutline = 2;
constexpr double kMaxTilt = 10;  // degrees

}  // namespace

void Note::onUpdate() {
  y -= Runtime::kFrameRate / 10.0 * spd;
  rock += spd;
  x -= std::sin(rock / 10);
  if (y < kRemoveAbove) remove();
}

void Note::drawOverlay(Canvas& canvas) const {
  // Leans the way it drifts: counterclockwise while drifting left.
  const double tilt = std::sin(rock / 10) * kMaxTilt;
  // Points ("+30") in the small font, names in the large one.
  const bool points = !value.empty() && value.front() == '+';
  canvas.state().font = points ? FontId::font24 : FontId::font36;
  canvas.drawTextColour(x + kShadowOffset, y + kShadowOffset, value, kBlack, kBlack, kBlack, kBlack,
                        kShadowAlpha, tilt);
  draw_text_outline_grad2(canvas, x, y, kOutline, tilt, colourOf(col1), colourOf(col2), value);
}

void Note::describe(Fields& out) const {
  out.number("rock", rock);
  out.number("spd", spd);
  out.text("value", value);
  out.number("col1", col1);
  out.number("col2", col2);
}

}  // namespace bf
