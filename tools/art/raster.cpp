/*
 * Turns shapes into pixels by asking for the distance at each pixel's centre and blending the
 * paint by the coverage that follows from it. Also repeats a drawing across the side edges so that
 * pictures tile.
 */
#include "raster.hpp"

#include <cmath>

namespace art {

void fill(Canvas& canvas, const Shape& shape, const Paint& paint, Blend mode) {
  const float d = canvas.density();
  const Box& b = shape.bounds;
  // Only pixels near the shape's bounds are visited, with one spare on each side for soft edges.
  // The limits are clamped to the canvas, so a shape wholly outside gives an empty loop.
  const int x0 = std::max(0, static_cast<int>(std::floor(b.left * d)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor((b.top - canvas.top()) * d)) - 1);
  const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(b.right * d)) + 1);
  const int y1 =
      std::min(canvas.height(), static_cast<int>(std::ceil((b.bottom - canvas.top()) * d)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p = canvas.centreOf(x, y);
      // At density 2, a centre 0.1 outside the edge gets 0.5 - 0.2 = 0.3.
      const float c = coverage(shape(p), d);
      if (c <= 0.0f) continue;
      canvas.blend(x, y, paint(p), c, mode);
    }
  }
}

void fill(Canvas& canvas, const Shape& shape, Rgba colour, Blend mode) {
  fill(canvas, shape, solid(colour), mode);
}

void flood(Canvas& canvas, const Paint& paint) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) canvas.blend(x, y, paint(canvas.centreOf(x, y)), 1);
}

void wrapped(const Canvas& canvas, float x, float halfWidth,
             const std::function<void(float)>& draw) {
  const float w = canvas.logicalWidth();
  for (float shift : {-w, 0.0f, w}) {
    const float at = x + shift;
    // With w = 1000, x = 20 and halfWidth = 50 the drawing runs at 20 and at 1020, but not at
    // -980.
    if (at + halfWidth < 0 || at - halfWidth > w) continue;
    draw(at);
  }
}

}  // namespace art
