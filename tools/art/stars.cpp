/*
 * Draws one gold star design at three sizes and writes each as a one-frame sprite. The proportions
 * are multiples of the radius, so the same drawing scales from 48 to 160 units. Layers go from
 * shadow and rim to the embossed body, shine and sparkle.
 */
#include "effects.hpp"
#include "families.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

Shape roundedStar(Vec2 centre, float radius) {
  const float round = radius * 0.09f;
  // The star is made smaller and then grown to round its tips: radius 100 starts at 85.6 and grows
  // by 9 to 94.6. The small shift down offsets a five-pointed star's shorter reach below its
  // centre.
  return grown(
      star(centre + Vec2{0, radius * 0.06f}, radius - round * 1.6f, (radius - round) * 0.5f, 5),
      round);
}

void drawGoldStar(Canvas& c, Vec2 centre, float radius) {
  const Shape body = roundedStar(centre, radius * 0.92f);
  const Shape rim = grown(body, radius * 0.075f);
  softShadow(c, rim, {0, radius * 0.07f}, radius * 0.07f, withAlpha(kBlack, 0.5f));
  fill(c, rim, hex(0x6b2f00));
  const float top = centre.y - radius, bottom = centre.y + radius;
  fillEmbossed(
      c, body,
      vertical(
          top, bottom,
          {{0, hex(0xfff6b0)}, {0.35f, hex(0xffd84a)}, {0.7f, hex(0xffab10)}, {1, hex(0xe07800)}}),
      {radius * 0.22f, 1.0f, 0.7f, 0.32f}, radius * 0.08f);
  drawShine(c, body, 0.5f);
  // A small sparkle on the upper left arm.
  const Vec2 glint = centre + Vec2{-radius * 0.28f, -radius * 0.3f};
  fill(c, star(glint, radius * 0.14f, radius * 0.035f, 4), withAlpha(kWhite, 0.9f));
}

void drawStarImage(ArtWriter& out, const char* name, float size) {
  Artwork art({name, 1, size, size, size * 0.5f, size * 0.5f});
  // A radius of 0.47 leaves a margin inside the canvas: 22.56 of the available 24 units at size
  // 48.
  drawGoldStar(art.frame(0), {size * 0.5f, size * 0.5f}, size * 0.47f);
  out.write(art);
}

}  // namespace

void drawStars(ArtWriter& out) {
  drawStarImage(out, "spr_star", 48);
  drawStarImage(out, "spr_star_med", 56);
  drawStarImage(out, "spr_star_big", 160);
}

}  // namespace art
