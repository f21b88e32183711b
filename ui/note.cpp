#include "ui/note.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/font.hpp"
#include "engine/runtime.hpp"
#include "shell/comfort.hpp"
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
  if (!reducedMotion(*this)) {  // calmed, it rises without swaying or leaning
    rock += spd;
    x -= std::sin(rock / 10);
  }
  if (y < kRemoveAbove) remove();
}

// The sway takes a label up to 20/spd px left of where it began and back,
// to within a fraction of a pixel.
double Note::sideShift(const Rect& keep, double width, HAlign align) const {
  const double left = startX_ - (align == HAlign::Center  ? width / 2
                                 : align == HAlign::Right ? width
                                                          : 0);
  const double leftmost = left - 20 / std::max(spd, 0.1) - 1 - kOutline;
  const double rightmost = left + width + kShadowOffset + kOutline + 1;
  if (rightmost - leftmost > keep.width()) return keep.left - leftmost;
  if (leftmost < keep.left) return keep.left - leftmost;
  if (rightmost > keep.right) return keep.right - rightmost;
  return 0;
}

// Whether any of the text, tilted, would stand above `top`.
bool Note::reachesAbove(double top, double width, double height, double tilt, VAlign align) const {
  const double above = align == VAlign::Middle ? height / 2 : align == VAlign::Bottom ? height : 0;
  const double lift = width * std::abs(std::sin(tilt * std::numbers::pi / 180));
  return y - above - lift - kOutline < top;
}

void Note::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  // Leans the way it drifts: counterclockwise while drifting left.
  const double tilt = std::sin(rock / 10) * kMaxTilt;
  // Points ("+30") in the small font, names in the large one.
  const bool points = !value.empty() && value.front() == '+';
  DrawState& s = canvas.state();
  s.font = points ? FontId::font24 : FontId::font36;
  s.halign = HAlign::Left;
  s.valign = VAlign::Middle;
  s.alpha = 1;
  double at = x;
  if (area) {
    const Font& font = view.fonts().get(s.font);
    const double width = font.lineWidth(value);
    if (reachesAbove(area->top, width, font.lineHeight(), tilt, s.valign)) return;
    at += sideShift(*area, width, s.halign);
  }
  canvas.drawTextColour(at + kShadowOffset, y + kShadowOffset, value, kBlack, kBlack, kBlack,
                        kBlack, kShadowAlpha, tilt);
  draw_text_outline_grad2(canvas, at, y, kOutline, tilt, col1.rgb(), col2.rgb(), value);
}

void Note::describe(Fields& out) const {
  out.number("rock", rock);
  out.number("spd", spd);
  out.text("value", value);
  out.number("col1", col1.rgb());
  out.number("col2", col2.rgb());
}

}  // namespace bf
