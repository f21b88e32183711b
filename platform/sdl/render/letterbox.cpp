/*
 * Fits the play area into the window and converts between output pixels and logical units. Pointer
 * positions are first brought to output pixels, then go through a freshly fitted Letterbox, so
 * they follow the same placement as one fitted from the same sizes and insets.
 */
#include "platform/sdl/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"

namespace bf {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, const SafeInsets& insets) {
  Letterbox box;
  box.outputWidth = std::max(1, outputWidth);
  box.outputHeight = std::max(1, outputHeight);
  // Insets that leave too little are ignored rather than shrinking the
  // play area to nothing.
  SafeInsets in = insets;
  // Each pair is judged by its sum and dropped together: in a window 1000 wide, 300 and 250 both
  // become 0.
  if (in.left + in.right > box.outputWidth / 2.0) in.left = in.right = 0;
  if (in.top + in.bottom > box.outputHeight / 2.0) in.top = in.bottom = 0;
  const double w = box.outputWidth - in.left - in.right;
  const double h = box.outputHeight - in.top - in.bottom;
  // The tighter direction decides: 1080x2400 without insets gives min(1.125, 1.5) = 1.125, so an
  // area of 1080x1800 with its top at 300.
  box.scale = std::min(w / Canvas::kWidth, h / Canvas::kHeight);
  box.width = std::max(1, static_cast<int>(std::lround(Canvas::kWidth * box.scale)));
  box.height = std::max(1, static_cast<int>(std::lround(Canvas::kHeight * box.scale)));
  // Whole pixels, so the play area's edges are crisp.
  box.left = std::floor(in.left + (w - box.width) / 2);
  box.top = std::floor(in.top + (h - box.height) / 2);
  return box;
}

LogicalPoint Letterbox::toLogical(double px, double py) const {
  // A point in the margin lands on the nearest edge of the play area.
  return {std::clamp((px - left) / scale, 0.0, Canvas::kWidth),
          std::clamp((py - top) / scale, 0.0, Canvas::kHeight)};
}

Rect Letterbox::view() const {
  return {-left / scale, -top / scale, (outputWidth - left) / scale, (outputHeight - top) / scale};
}

LogicalPoint WindowMetrics::mouseToLogical(double x, double y) const {
  const double sx = static_cast<double>(outputWidth) / std::max(1, windowWidth);
  const double sy = static_cast<double>(outputHeight) / std::max(1, windowHeight);
  return Letterbox::fit(outputWidth, outputHeight, insets).toLogical(x * sx, y * sy);
}

LogicalPoint WindowMetrics::touchToLogical(double nx, double ny) const {
  return Letterbox::fit(outputWidth, outputHeight, insets)
      .toLogical(nx * outputWidth, ny * outputHeight);
}

}  // namespace bf
