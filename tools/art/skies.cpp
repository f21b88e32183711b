/*
 * Paints four complete sky backdrops, for day, sunset, night and a nebula scene, and hands each to
 * the writer. Each starts with a vertical gradient over the whole canvas and then adds layers from
 * far to near, so the order of the calls decides what hides what. Soft light is built on a
 * separate blank layer, blurred, cut into flat steps and then drawn onto the sky. Random details
 * come from generators with fixed seeds, so extra draws or a new loop count shift the details that
 * follow.
 */
#include <tuple>

#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"
#include "shape.hpp"

namespace art {

namespace {

// A flat-bottomed cartoon cloud.
Shape cloudShape(Vec2 centre, float width, float height, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<Shape> puffs;
  const int count = 5;
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / count;
    const float x = centre.x + (t - 0.5f) * width * 0.8f;
    // Puffs are centred at t 0.1, 0.3, 0.5, 0.7 and 0.9, and the sine makes the middle one
    // largest. For height 100 its radius is 80 times the random factor, so 68 to 88.
    const float bump = std::sin(t * kPi);
    const float r = height * (0.35f + 0.45f * bump) * rng.range(0.85f, 1.1f);
    // Raising each centre by its own radius rests every puff on the same base line.
    puffs.push_back(circle({x, centre.y + height * 0.5f - r}, r));
  }
  // The slab shares that base line and fills the gaps between the round undersides, which gives
  // the flat bottom.
  puffs.push_back(roundedRect({centre.x - width * 0.5f, centre.y + height * 0.05f,
                               centre.x + width * 0.5f, centre.y + height * 0.5f},
                              height * 0.22f));
  return unite(std::move(puffs));
}

void drawCloud(Canvas& c, Vec2 centre, float width, float height, std::uint32_t seed, Rgba body,
               Rgba lit, Rgba shade) {
  const Shape cloud = cloudShape(centre, width, height, seed);
  fill(c, cloud, body);
  // Cutting away a copy moved right and down leaves a bright strip along the upper left edges.
  fill(c, subtract(cloud, translated(cloud, {4, height * 0.12f})), lit);
  // The base is at half the height below the centre, so starting at 0.3 shades the bottom fifth of
  // the cloud.
  fill(c, intersect(cloud, halfPlaneBelow(centre.y + height * 0.3f, cloud.bounds)), shade);
}

// Stepped rings of light round a sun or moon.
void drawHalo(Canvas& c, Vec2 centre, float radius, Rgba colour, int rings) {
  // The discs overlap, so their faint colour builds up towards the middle. Radius 70 with 4 rings
  // gives discs from 224 down to 108.5, and the sun or moon must be drawn afterwards to cover the
  // centre.
  for (int i = rings; i >= 1; --i)
    fill(c, circle(centre, radius * (1.0f + 0.55f * static_cast<float>(i))), colour);
}

void drawStarField(Canvas& c, Box area, int count, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at{rng.range(area.left, area.right), rng.range(area.top, area.bottom)};
    // About 85 in 100 stars are small; the rest are up to 1.9 units in radius.
    const float r = rng.uniform() < 0.85f ? rng.range(0.6f, 1.2f) : rng.range(1.3f, 1.9f);
    const float tint = rng.uniform();
    // A single draw picks the tint: a fifth warm, a quarter blue and the remaining 55 in 100
    // white.
    const Rgba colour = tint < 0.2f ? hex(0xffe8b0) : tint < 0.45f ? hex(0xb8d4ff) : kWhite;
    fill(c, circle(at, r), withAlpha(colour, rng.range(0.35f, 0.95f)));
  }
  // Whole-number division adds one four-pointed star for each full 18 dots: 70 gives 3 and 260
  // gives 14. A count below 18 gives none.
  for (int i = 0; i < count / 18; ++i) {
    const Vec2 at{rng.range(area.left, area.right), rng.range(area.top, area.bottom)};
    const float size = rng.range(4, 7);
    fill(c, star(at, size, size * 0.22f, 4), withAlpha(kWhite, 0.85f));
    fill(c, circle(at, size * 0.9f), withAlpha(hex(0xb8d4ff), 0.12f));
  }
}

}  // namespace

void drawDaySky(ArtWriter& out) {
  Artwork art = backdrop(1);
  Canvas& c = art.frame(0);
  flood(c, vertical(0, kSceneH,
                    {{0, hex(0x173a78)},
                     {0.45f, hex(0x2d66aa)},
                     {0.75f, hex(0x5b9bd2)},
                     {1, hex(0xa6d2ec)}}));
  const Vec2 sun{150, 200};
  drawHalo(c, sun, 70, hex(0xfff2c0, 0.07f), 4);
  fill(c, circle(sun, 70), hex(0xfff0b0));
  fill(c, circle(sun, 56), hex(0xfffbe6));
  const Rgba body = hex(0xe3eefa, 0.9f), lit = hex(0xffffff, 0.95f), shade = hex(0xb6cbe6, 0.9f);
  // The three upper clouds take less alpha than the two low ones, so they blend further into the
  // sky.
  drawCloud(c, {720, 300}, 300, 90, 11, withAlpha(body, 0.45f), withAlpha(lit, 0.5f),
            withAlpha(shade, 0.4f));
  drawCloud(c, {230, 620}, 240, 70, 12, withAlpha(body, 0.35f), withAlpha(lit, 0.4f),
            withAlpha(shade, 0.3f));
  drawCloud(c, {760, 940}, 360, 110, 13, withAlpha(body, 0.55f), withAlpha(lit, 0.6f),
            withAlpha(shade, 0.5f));
  drawCloud(c, {180, 1180}, 420, 130, 14, body, lit, shade);
  drawCloud(c, {820, 1330}, 380, 120, 15, body, lit, shade);
  out.write(art);
}

void drawSunsetSky(ArtWriter& out) {
  Artwork art = backdrop(5);
  Canvas& c = art.frame(0);
  flood(c, vertical(0, kSceneH,
                    {{0, hex(0x1a1442)},
                     {0.3f, hex(0x40215f)},
                     {0.55f, hex(0x93306a)},
                     {0.72f, hex(0xe0604a)},
                     {0.85f, hex(0xffa85a)},
                     {1, hex(0xffd890)}}));
  const Vec2 sun{640, 930};
  drawHalo(c, sun, 100, hex(0xffe0a0, 0.08f), 4);
  fill(c, circle(sun, 100), hex(0xffd27a));
  fill(c, circle(sun, 86), hex(0xffeab0));
  // Long banks of cloud lit from below by the low sun.
  Rng rng(55);
  for (int i = 0; i < 8; ++i) {
    // Bank tops step from 560 to 1120 with up to 20 units of jitter. With the largest puff rise
    // they stay below y 500, clear of the stars drawn later down to 420.
    const float y = 560 + 80.0f * static_cast<float>(i) + rng.range(-20, 20);
    const float x = rng.range(-150, 850);
    const float w = rng.range(280, 560), h = rng.range(30, 46);
    std::vector<Shape> puffs{roundedRect({x, y, x + w, y + h}, h * 0.5f)};
    for (int k = 0; k < 5; ++k) {
      const float px = x + w * rng.range(0.12f, 0.88f), pw = w * rng.range(0.1f, 0.2f);
      const float rise = h * rng.range(0.3f, 0.8f);
      // Puffs rise above the bank by different amounts but all end at y + h, which keeps the
      // underside level.
      puffs.push_back(roundedRect({px - pw, y - rise, px + pw, y + h}, h * 0.75f));
    }
    const Shape bank = unite(std::move(puffs));
    // This runs from 0 for the highest bank to 1 for the lowest, shifting the colours warmer
    // towards the horizon.
    const float t = static_cast<float>(i) / 7.0f;
    fill(c, bank, withAlpha(mix(hex(0x3a1a56), hex(0x8a2e5e), t), 0.8f));
    // Removing a copy moved 8 units up leaves a strip along the undersides, where the light from
    // below would fall.
    fill(c, subtract(bank, translated(bank, {0, -8})),
         withAlpha(mix(hex(0xd0507a), hex(0xffb070), t), 0.85f));
  }
  drawStarField(c, {0, 0, kSceneW, 420}, 70, 77);
  out.write(art);
}

void drawNightSky(ArtWriter& out) {
  Artwork art = backdrop(7);
  Canvas& c = art.frame(0);
  flood(
      c,
      vertical(
          0, kSceneH,
          {{0, hex(0x040714)}, {0.5f, hex(0x0c1736)}, {0.85f, hex(0x1b2d5a)}, {1, hex(0x2a4170)}}));
  // A faint band of the galaxy across the sky.
  Rng rng(91);
  // The band has its own layer so that the blur and the colour steps do not touch the gradient
  // already on the sky.
  Canvas band = blankLike(c);
  for (int i = 0; i < 24; ++i) {
    const float t = static_cast<float>(i) / 23.0f;
    // The blobs follow a line from beyond the lower left edge to beyond the right edge higher up;
    // dividing by 23 makes the last of the 24 land on its end.
    const Vec2 at{mixf(-80, 1040, t) + rng.range(-30, 30), mixf(980, 160, t) + rng.range(-50, 50)};
    fill(band, circle(at, rng.range(40, 90)), hex(0x8fa8ff, 0.05f));
  }
  blur(band, 30);
  // Cutting into steps has to follow the blur, which would otherwise smear the flat steps away.
  posterise(band, 60);
  c.draw(band);
  // The stars come after the blurred band so they stay sharp on top of it, and before the moon so
  // that its disc hides those behind it.
  drawStarField(c, {0, 0, kSceneW, 1300}, 260, 7);
  const Vec2 moon{760, 290};
  drawHalo(c, moon, 62, hex(0xdfe8ff, 0.05f), 3);
  const Shape disc = circle(moon, 62);
  fill(c, disc, hex(0xf4f1de));
  for (auto [dx, dy, r] : {std::tuple{-18.0f, -10.0f, 12.0f}, std::tuple{16.0f, 18.0f, 9.0f},
                           std::tuple{8.0f, -26.0f, 6.0f}})
    fill(c, circle(moon + Vec2{dx, dy}, r), hex(0xdcd6bc));
  // Subtracting a disc moved up and left leaves a dark crescent at the lower right. It is drawn
  // after the craters so that the shade falls across them too.
  fill(c, subtract(disc, circle(moon + Vec2{-22, -14}, 62)), hex(0x0c1736, 0.45f));
  out.write(art);
}

namespace {

// One size value scales the spread, the blob radius and the blur together, so a nebula keeps its
// proportions. Size 320 spreads blob centres up to 176 units sideways and about 90 up or down.
struct Nebula {
  Vec2 centre;
  float size;
  Rgba colour;
  std::uint32_t seed;
};

// A nebula: a soft glow rounded into many flat steps.
void drawNebula(Canvas& c, const Nebula& n) {
  Rng rng(n.seed);
  Canvas glowLayer = blankLike(c);
  for (int i = 0; i < 14; ++i) {
    const Vec2 at =
        n.centre + Vec2{rng.range(-1, 1) * n.size * 0.55f, rng.range(-1, 1) * n.size * 0.28f};
    fill(glowLayer, circle(at, n.size * rng.range(0.12f, 0.26f)), withAlpha(n.colour, 0.16f));
  }
  // The blur grows with the nebula, 38.4 for size 320, which melts the separate blobs into one
  // glow before it is cut into steps.
  blur(glowLayer, n.size * 0.12f);
  posterise(glowLayer, 40);
  c.draw(glowLayer);
}

// A banded planet with a tilted ring passing behind and in front of it.
void drawRingedPlanet(Canvas& c, Vec2 centre, float radius) {
  const float tilt = -0.3f;
  const Shape ring =
      rotatedAbout(outlineOf(ellipse(centre, radius * 1.8f, radius * 0.41f), 10), centre, tilt);
  // The box ends at centre.y and turns by the same tilt as the ring, so the split runs along the
  // ring's long axis. Changing one tilt without the other would break the ring at the wrong
  // places.
  const Shape backHalf =
      intersect(ring, rotatedAbout(roundedRect({0, 0, kSceneW, centre.y}, 0), centre, tilt));
  // The far half goes down before the planet's body and the near half after it, which makes the
  // ring pass round the planet.
  fill(c, backHalf, hex(0xe8a8ff, 0.55f));
  const Shape body = circle(centre, radius);
  fill(c, body,
       vertical(centre.y - radius, centre.y + radius, {{0, hex(0xffb0d8)}, {1, hex(0x8a3aa0)}}));
  for (float y : {-40.0f, -8.0f, 30.0f})
    fill(c, intersect(body, roundedRect({0, centre.y + y, kSceneW, centre.y + y + 12}, 0)),
         hex(0xffffff, 0.12f));
  fill(c, subtract(body, circle(centre + Vec2{-26, -22}, radius)), hex(0x1a0830, 0.5f));
  fill(c, subtract(ring, backHalf), hex(0xf0c0ff, 0.8f));
}

}  // namespace

void drawNebulaSky(ArtWriter& out) {
  Artwork art = backdrop(11);
  Canvas& c = art.frame(0);
  flood(
      c,
      vertical(
          0, kSceneH,
          {{0, hex(0x0b0520)}, {0.4f, hex(0x240c44)}, {0.75f, hex(0x44175f)}, {1, hex(0x6a2a78)}}));
  for (const Nebula& n :
       {Nebula{{700, 520}, 320, hex(0xff4fd8), 3}, Nebula{{230, 900}, 360, hex(0x39d0ff), 4},
        Nebula{{800, 1220}, 280, hex(0x9a5cff), 5}})
    drawNebula(c, n);
  // Stars are drawn over the nebulae but before the planet and moon, which then cover the ones
  // behind them.
  drawStarField(c, {0, 0, kSceneW, 1350}, 180, 19);
  drawRingedPlanet(c, {230, 360}, 82);
  const Vec2 moon{760, 190};
  // The gradient runs from 164 to 216, the moon's top and bottom edges, and must move with its
  // centre and radius.
  fill(c, circle(moon, 26), vertical(164, 216, {{0, hex(0xc0f4ff)}, {1, hex(0x4a8ab8)}}));
  fill(c, subtract(circle(moon, 26), circle(moon + Vec2{-8, -7}, 26)), hex(0x1a0830, 0.5f));
  out.write(art);
}

}  // namespace art
