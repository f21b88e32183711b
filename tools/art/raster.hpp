#pragma once

#include "canvas.hpp"
#include "paint.hpp"
#include "shape.hpp"

namespace art {

// How much of a pixel a shape covers, from the distance at the pixel's centre.
inline float coverage(float distance, float density) {
  return clamp01(0.5f - distance * density);
}

void fill(Canvas& canvas, const Shape& shape, const Paint& paint, Blend mode = Blend::kOver);
void fill(Canvas& canvas, const Shape& shape, Rgba colour, Blend mode = Blend::kOver);
// Paints every pixel of the canvas (a backdrop).
void flood(Canvas& canvas, const Paint& paint);
// Draws `draw` at x and again one canvas-width to each side, so that what
// leaves one edge comes back on the other and the picture tiles sideways.
void wrapped(const Canvas& canvas, float x, float halfWidth,
             const std::function<void(float)>& draw);

}  // namespace art
