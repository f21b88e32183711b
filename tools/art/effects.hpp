#pragma once

#include "canvas.hpp"
#include "paint.hpp"
#include "shape.hpp"

namespace art {

enum class Edges { kClear, kWrap };

// A clear canvas of the same size and density.
Canvas blankLike(const Canvas& canvas);
// A soft blur of about `radius` logical units (three box passes, close to a
// gaussian). kWrap blurs across the left/right edges for tiling pictures.
void blur(Canvas& canvas, float radius, Edges edges = Edges::kClear);
// A blurred copy of the shape, moved by `offset`, laid under what follows.
void softShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float radius, Rgba colour);
// A soft halo around the shape, laid over the canvas.
void glow(Canvas& canvas, const Shape& shape, float radius, Rgba colour);
// A soft shade inside the shape's edges, as if it were sunk into the surface
// with the light coming from `offset`'s opposite side.
void innerShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float radius, Rgba colour);
// Rounds the canvas's alpha to `levels` steps: a blurred glow becomes flat
// rings that look soft from afar and pack far smaller than a smooth ramp.
void posterise(Canvas& canvas, int levels);
// The canvas's coverage painted in one colour.
Canvas silhouette(const Canvas& canvas, Rgba colour);
// Slides `below` underneath what the canvas already holds.
void underlay(Canvas& canvas, const Canvas& below);
// Multiplies the canvas's alpha by a shape's coverage (cuts away the outside).
void clipTo(Canvas& canvas, const Shape& shape);

}  // namespace art
