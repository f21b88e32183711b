/*
 * Fits the logical space into the window and turns pointer positions into logical ones by undoing
 * that fit.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"

namespace bf {

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
  Letterbox box;
  const double w = std::max(1, outputWidth), h = std::max(1, outputHeight);
  // The tighter side decides: for 960x1600 logical units in 1080x2400 pixels the scale is
  // min(1.125, 1.5) = 1.125, the box is 1080x1800 and `top` is 300.
  box.scale = std::min(w / Canvas::kWidth, h / Canvas::kHeight);
  box.width = std::max(1, static_cast<int>(std::lround(Canvas::kWidth * box.scale)));
  box.height = std::max(1, static_cast<int>(std::lround(Canvas::kHeight * box.scale)));
  // Whole pixels, so the bars' edges are crisp.
  box.left = std::floor((w - box.width) / 2);
  box.top = std::floor((h - box.height) / 2);
  return box;
}

LogicalPoint Letterbox::toLogical(double px, double py) const {
  return {std::clamp((px - left) / scale, 0.0, Canvas::kWidth),
          std::clamp((py - top) / scale, 0.0, Canvas::kHeight)};
}

LogicalPoint WindowMetrics::mouseToLogical(double x, double y) const {
  // Window points become output pixels first: with 500 points for 1000 pixels, x = 100 becomes
  // 200.
  const double sx = static_cast<double>(outputWidth) / std::max(1, windowWidth);
  const double sy = static_cast<double>(outputHeight) / std::max(1, windowHeight);
  return Letterbox::fit(outputWidth, outputHeight).toLogical(x * sx, y * sy);
}

LogicalPoint WindowMetrics::touchToLogical(double nx, double ny) const {
  return Letterbox::fit(outputWidth, outputHeight).toLogical(nx * outputWidth, ny * outputHeight);
}

}  // namespace bf
