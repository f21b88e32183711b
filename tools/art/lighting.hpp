#pragma once

#include "paint.hpp"
#include "shape.hpp"

namespace art {

// The light falls from the top left, the same for every image of the game.
struct Light {
  static constexpr float kX = -0.48f, kY = -0.62f, kZ = 0.62f;  // unit length
};

// A sloped rim inside a shape's edge, lit from the top left.
struct Bevel {
  float width = 4.0f;  // logical units of the slope
  float steepness = 1.5f;
  float highlight = 0.6f;  // how far lit slopes go towards white
  float shadow = 0.5f;     // how far slopes in shade go towards black
};

Paint bevelled(Shape shape, Paint base, Bevel bevel);
// The bevel's light at p: > 0 towards white, < 0 towards black.
float bevelLight(const Shape& shape, Vec2 p, const Bevel& bevel);

// How strongly a point facing `outward` (from a shape's edge) catches the light,
// -1 (full shade) .. 1 (full light).
float facing(Vec2 outward);

// The outward direction of a shape's edge nearest to p.
Vec2 outwardAt(const Shape& shape, Vec2 p);

}  // namespace art

namespace art {

class Canvas;

// Fills a shape with `base` under a cushioned bevel: the rim's height is
// softened by `soften` units before it is lit, so inner corners (a star's
// notches) show smooth folds instead of sharp creases.
void fillEmbossed(Canvas& canvas, const Shape& shape, const Paint& base, const Bevel& bevel,
                  float soften);

}  // namespace art
