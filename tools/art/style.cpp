/*
 * Paints the shared surface effects by stacking fills on a canvas, so the order of calls within
 * each function decides what stays visible. Shapes act as signed distances, negative inside, which
 * is how the shine fades towards its edge. Highlights sit up and to the left and shade down and to
 * the right, as if from one light.
 */
#include "style.hpp"

#include "effects.hpp"
#include "raster.hpp"

namespace art {

void drawGlossy(Canvas& canvas, const Shape& shape, const Gloss& gloss) {
  // The rim lies outside the shape, so the shadow is cast from the grown outline. Shadow, rim,
  // body and shine then go down in that order, each covering part of the one before.
  const Shape outer = gloss.rimWidth > 0 ? grown(shape, gloss.rimWidth) : shape;
  if (gloss.shadow > 0)
    softShadow(canvas, outer, gloss.shadowOffset, gloss.shadowBlur,
               withAlpha(kBlack, gloss.shadow));
  if (gloss.rimWidth > 0) fill(canvas, outer, gloss.rim);
  const Box& b = shape.bounds;
  fill(
      canvas, shape,
      bevelled(shape, vertical(b.top, b.bottom, {{0, gloss.top}, {1, gloss.bottom}}), gloss.bevel));
  if (gloss.shine > 0) drawShine(canvas, shape, gloss.shine);
}

void drawShine(Canvas& canvas, const Shape& shape, float strength) {
  const Box& b = shape.bounds;
  // A box of 100 by 50 gives an inset of 4 and a soft edge of 2.4; the floor of 1 keeps tiny
  // shapes from getting a hard edge.
  const float inset = std::min(b.width(), b.height()) * 0.08f;
  const float soft = std::max(1.0f, inset * 0.6f);
  const Shape lens = intersect(
      grown(shape, -inset),
      ellipse({b.centre().x, b.top + b.height() * 0.02f}, b.width() * 0.72f, b.height() * 0.5f));
  const Paint fade =
      vertical(b.top, b.top + b.height() * 0.52f,
               {{0, withAlpha(kWhite, strength)}, {1, withAlpha(kWhite, strength * 0.1f)}});
  fill(canvas, lens, [&lens, &fade, soft](Vec2 p) {
    const Rgba c = fade(p);
    return faded(c, smoothstep(0, soft, -lens(p)));
  });
}

void drawCrispBevel(Canvas& canvas, const Shape& shape, float width, Rgba light, Rgba dark) {
  // What a copy shifted up and left fails to cover is the lower-right band; the opposite shift
  // below leaves the upper-left one.
  fill(canvas, subtract(shape, translated(shape, {-width * 0.6f, -width})), dark);
  fill(canvas, subtract(shape, translated(shape, {width * 0.6f, width})), light);
}

void drawBevelOverlay(Canvas& canvas, const Shape& shape, const Bevel& bevel) {
  fill(canvas, shape, [&shape, &bevel](Vec2 p) {
    const float light = bevelLight(shape, p, bevel);
    return light >= 0 ? withAlpha(kWhite, light) : withAlpha(kBlack, -light);
  });
}

void drawRivet(Canvas& canvas, Vec2 centre, float radius, Rgba colour) {
  fill(canvas, circle(centre + Vec2{radius * 0.25f, radius * 0.35f}, radius * 1.1f),
       withAlpha(kBlack, 0.35f));
  const Shape head = circle(centre, radius);
  fill(canvas, head,
       radial(centre + Vec2{-radius * 0.4f, -radius * 0.45f}, radius * 1.6f,
              {{0, lit(colour, 0.75f)}, {0.45f, colour}, {1, lit(colour, -0.55f)}}));
  fill(canvas, outlineOf(head, std::max(0.5f, radius * 0.18f)),
       withAlpha(lit(colour, -0.6f), 0.8f));
}

void drawGroove(Canvas& canvas, const Shape& line, Rgba dark, Rgba light) {
  // The light copy goes first, so the dark line hides all of it but a sliver at the lower right.
  fill(canvas, translated(line, {0.5f, 0.7f}), light);
  fill(canvas, line, dark);
}

void drawLowerLip(Canvas& canvas, const Shape& recess, float width, Rgba colour) {
  const Box& b = recess.bounds;
  fill(canvas, outlineOf(recess, width),
       vertical(b.top + b.height() * 0.35f, b.bottom, {{0, withAlpha(colour, 0)}, {1, colour}}));
}

Paint supersampled(Paint paint, float pixelSize) {
  return [paint = std::move(paint), pixelSize](Vec2 p) {
    Rgba sum{};
    for (int j = 0; j < 4; ++j) {
      for (int i = 0; i < 4; ++i) {
        const Vec2 q = p + Vec2{(static_cast<float>(i) - 1.5f) * 0.25f * pixelSize,
                                (static_cast<float>(j) - 1.5f) * 0.25f * pixelSize};
        const Rgba c = paint(q);
        // Colours are weighted by alpha, so clear samples don't tint the result. Four opaque red
        // samples among twelve clear ones give pure red with alpha 4 / 16 = 0.25.
        sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
      }
    }
    if (sum.a <= 0) return kClear;
    return Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 16.0f};
  };
}

}  // namespace art
