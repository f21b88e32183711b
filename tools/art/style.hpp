#pragma once

#include "canvas.hpp"
#include "lighting.hpp"
#include "paint.hpp"
#include "shape.hpp"

namespace art {

// The game's glossy look: a soft drop shadow, a dark rim, a bevelled body
// with a vertical gradient and a shine across its upper part.
struct Gloss {
  Rgba top, bottom;
  Rgba rim = kClear;
  float rimWidth = 0;
  Bevel bevel;
  float shine = 0.45f;
  float shadow = 0.4f;
  Vec2 shadowOffset{0, 3};
  float shadowBlur = 3;
};

void drawGlossy(Canvas& canvas, const Shape& shape, const Gloss& gloss);
// Only the shine: a soft white lens over the shape's upper part.
void drawShine(Canvas& canvas, const Shape& shape, float strength);
// A flat-shaded bevel: a lit band along the upper-left edges and a shaded
// band along the lower-right ones, each about `width` wide.
void drawCrispBevel(Canvas& canvas, const Shape& shape, float width, Rgba light, Rgba dark);
// The bevel's light and shade alone, laid over what is already drawn.
void drawBevelOverlay(Canvas& canvas, const Shape& shape, const Bevel& bevel);
// A domed rivet head.
void drawRivet(Canvas& canvas, Vec2 centre, float radius, Rgba colour);
// An engraved line: a dark groove with a light lip below it.
void drawGroove(Canvas& canvas, const Shape& line, Rgba dark, Rgba light);
// A pale rim along the lower half of a recess, where the light catches it.
void drawLowerLip(Canvas& canvas, const Shape& recess, float width, Rgba colour);
// A paint evaluated on a 4x4 grid inside each pixel, for busy patterns.
Paint supersampled(Paint paint, float pixelSize);

}  // namespace art
