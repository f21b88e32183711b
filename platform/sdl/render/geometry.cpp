/*
 * Fits the play area into the window and converts points and rectangles between output pixels and
 * logical units. Letterbox::fit settles the scale and the origin, and the other conversions are
 * built on those two. Pointer positions are first scaled to output pixels, then go through a box
 * fitted afresh from the same metrics, so these must match the ones used for drawing if a touch is
 * to land on what is seen.
 */
#include "platform/sdl/render/geometry.hpp"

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
  // Each axis is judged alone, and both its insets go together: 600 pixels of side insets in a
  // width of 1000 are dropped, while those at top and bottom may stay.
  if (in.left + in.right > box.outputWidth / 2.0) in.left = in.right = 0;
  if (in.top + in.bottom > box.outputHeight / 2.0) in.top = in.bottom = 0;
  const double w = box.outputWidth - in.left - in.right;
  const double h = box.outputHeight - in.top - in.bottom;
  // The tighter axis decides: 1080 x 2400 without insets gives min(1.125, 1.5) = 1.125, a play
  // area of 1080 x 1800 with its top at 300.
  box.scale = std::min(w / Canvas::kWidth, h / Canvas::kHeight);
  box.width = std::max(1, static_cast<int>(std::lround(Canvas::kWidth * box.scale)));
  box.height = std::max(1, static_cast<int>(std::lround(Canvas::kHeight * box.scale)));
  // Whole pixels, so the play area's edges are crisp.
  box.left = std::floor(in.left + (w - box.width) / 2);
  box.top = std::floor(in.top + (h - box.height) / 2);
  return box;
}

// A point in the margin gives the nearest edge of the play area, not a position outside it.
LogicalPoint Letterbox::toLogical(double px, double py) const {
  return {std::clamp(logicalX(px), 0.0, Canvas::kWidth),
          std::clamp(logicalY(py), 0.0, Canvas::kHeight)};
}

VertexBounds VertexBounds::joined(const VertexBounds& o) const {
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
          std::max(bottom, o.bottom)};
}

VertexBounds VertexBounds::of(const std::array<SDL_Vertex, 4>& corners) {
  // Starts from a real corner, as starting from zeros would stretch the bounds to the origin.
  VertexBounds b{corners[0].position.x, corners[0].position.y, corners[0].position.x,
                 corners[0].position.y};
  for (const SDL_Vertex& v : corners) {
    b.left = std::min(b.left, v.position.x);
    b.top = std::min(b.top, v.position.y);
    b.right = std::max(b.right, v.position.x);
    b.bottom = std::max(b.bottom, v.position.y);
  }
  return b;
}

// Where the two do not overlap the result has right <= left or bottom <= top, so test it with
// empty() before using its size.
WindowRect WindowRect::within(const SDL_Rect& r) const {
  return {std::max(left, static_cast<double>(r.x)), std::max(top, static_cast<double>(r.y)),
          std::min(right, static_cast<double>(r.x + r.w)),
          std::min(bottom, static_cast<double>(r.y + r.h))};
}

VertexBounds Letterbox::toVertexBounds(const SDL_Rect& r) const {
  return {static_cast<float>(logicalX(r.x)), static_cast<float>(logicalY(r.y)),
          static_cast<float>(logicalX(r.x + r.w)), static_cast<float>(logicalY(r.y + r.h))};
}

// Edges at 10.2 and 20.7 give 9 to 22, a width of 13. The result is not cut to the window and may
// start below zero.
SDL_Rect Letterbox::pixelsReached(const VertexBounds& b) const {
  const int x0 = static_cast<int>(std::floor(windowX(b.left))) - 1;
  const int y0 = static_cast<int>(std::floor(windowY(b.top))) - 1;
  const int x1 = static_cast<int>(std::ceil(windowX(b.right))) + 1;
  const int y1 = static_cast<int>(std::ceil(windowY(b.bottom))) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Letterbox::playArea() const {
  // fit has already floored left and top, so the casts lose nothing for a box it made.
  return {static_cast<int>(left), static_cast<int>(top), width, height};
}

LogicalRect Letterbox::view() const {
  return {-left / scale, -top / scale, logicalX(outputWidth), logicalY(outputHeight)};
}

LogicalPoint WindowMetrics::mouseToLogical(double x, double y) const {
  // Output pixels per window point: 1080 over 540 is 2, so a mouse at 100 is at pixel 200. The max
  // keeps a window of zero size from dividing by zero.
  const double sx = static_cast<double>(outputWidth) / std::max(1, windowWidth);
  const double sy = static_cast<double>(outputHeight) / std::max(1, windowHeight);
  return Letterbox::fit(outputWidth, outputHeight, insets).toLogical(x * sx, y * sy);
}

LogicalPoint WindowMetrics::touchToLogical(double nx, double ny) const {
  return Letterbox::fit(outputWidth, outputHeight, insets)
      .toLogical(nx * outputWidth, ny * outputHeight);
}

}  // namespace bf
