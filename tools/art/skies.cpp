/*
 * Paints the sky backdrops, one function per sky, by laying translucent flat shapes over a
 * vertical gradient from back to front. Each function takes an artwork from backdrop, draws on its
 * frame 0 and hands it to writeTilingLayer, which refuses a layer whose edges do not meet. Things
 * that may cross a side edge are therefore drawn through wrapped, whose callback gets the x to
 * draw at. Scatter comes from generators with fixed seeds, so adding, removing or reordering a
 * random draw changes everything drawn after it from that generator.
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
  // The generator is made afresh from the seed on each call, so a cloud built again at another x
  // for wrapping has exactly the same puffs.
  Rng rng(seed);
  std::vector<Shape> puffs;
  const int count = 5;
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / count;
    const float x = centre.x + (t - 0.5f) * width * 0.8f;
    const float bump = std::sin(t * kPi);
    // The sine makes the middle puffs biggest. With height 100 the outer discs have a radius of
    // about 49 and the middle one 80, before the random 0.85 to 1.1.
    const float r = height * (0.35f + 0.45f * bump) * rng.range(0.85f, 1.1f);
    // Each disc is lifted by its own radius, so all of them rest on the line centre.y + height /
    // 2. The middle one rises above the nominal height: for height 100 it runs from 50 below the
    // centre to about 110 above it.
    puffs.push_back(circle({x, centre.y + height * 0.5f - r}, r));
  }
  // The slab fills the gaps between the discs along that line and gives the cloud its flat base.
  puffs.push_back(roundedRect({centre.x - width * 0.5f, centre.y + height * 0.05f,
                               centre.x + width * 0.5f, centre.y + height * 0.5f},
                              height * 0.22f));
  // Joined into one shape so that a translucent fill does not build up where the puffs overlap.
  return unite(std::move(puffs));
}

void drawCloud(Canvas& c, Vec2 centre, float width, float height, std::uint32_t seed, Rgba body,
               Rgba lit, Rgba shade) {
  // The reach of 0.6 widths covers the slab's half width and the outer puffs as long as the height
  // stays below about half the width. A taller cloud could be cut off at the tile's edge.
  wrapped(c, centre.x, width * 0.6f, [&](float x) {
    const Shape cloud = cloudShape({x, centre.y}, width, height, seed);
    fill(c, cloud, body);
    // Taking away a copy moved right and down leaves a thin crest along the top left, the side the
    // light comes from.
    fill(c, subtract(cloud, translated(cloud, {4, height * 0.12f})), lit);
    // The base lies at 0.5 heights below the centre, so this shades the lowest 0.2 heights.
    fill(c, intersect(cloud, halfPlaneBelow(centre.y + height * 0.3f, cloud.bounds)), shade);
  });
}

// Stepped rings of light round a sun or moon.
void drawHalo(Canvas& c, Vec2 centre, float radius, Rgba colour, int rings) {
  // The discs overlap, so their faint colour adds up towards the middle. Radius 70 with 4 rings
  // gives discs of 224, 185.5, 147 and 108.5; at an alpha of 0.07 the innermost ring ends up about
  // 25% covered.
  for (int i = rings; i >= 1; --i) {
    const float r = radius * (1.0f + 0.55f * static_cast<float>(i));
    wrapped(c, centre.x, r, [&](float x) { fill(c, circle({x, centre.y}, r), colour); });
  }
}

// All random values are drawn outside the wrapped callbacks. Drawing them inside would give a star
// on the edge a different look on each side and break the seam.
void drawStarField(Canvas& c, Box area, int count, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x is drawn before y. As plain function arguments the order
    // would be up to the compiler, and the picture could differ between builds.
    const Vec2 at{rng.range(area.left, area.right), rng.range(area.top, area.bottom)};
    const float r = rng.uniform() < 0.85f ? rng.range(0.6f, 1.2f) : rng.range(1.3f, 1.9f);
    const float tint = rng.uniform();
    // About 20% of the stars are warm, 25% blue and the rest white.
    const Rgba colour = tint < 0.2f ? hex(0xffe8b0) : tint < 0.45f ? hex(0xb8d4ff) : kWhite;
    const float alpha = rng.range(0.35f, 0.95f);
    wrapped(c, at.x, r + 1, [&](float x) {
      fill(c, circle({x, at.y}, r), withAlpha(colour, alpha));
    });
  }
  // One four-pointed sparkle for every 18 stars, rounded down: 200 stars get 11, and fewer than 18
  // get none.
  for (int i = 0; i < count / 18; ++i) {
    const Vec2 at{rng.range(area.left, area.right), rng.range(area.top, area.bottom)};
    const float size = rng.range(4, 7);
    wrapped(c, at.x, size + 1, [&](float x) {
      fill(c, star({x, at.y}, size, size * 0.22f, 4), withAlpha(kWhite, 0.85f));
      fill(c, circle({x, at.y}, size * 0.9f), withAlpha(hex(0xb8d4ff), 0.12f));
    });
  }
}

}  // namespace

// A gradient over the whole height of a sky, stops given over the play
// area (0 its top, 1 its bottom) and carried on past both ends.
Paint skyGradient(Ramp stops) {
  // Converts from the play area's 0..1 to the full height of 2240 units: 0 becomes 320 / 2240,
  // about 0.143, and 1 about 0.857. Stops at -0.2 and 1.2 land exactly on the two ends, which is
  // why the skies here use them.
  for (Stop& stop : stops) stop.at = (stop.at * kSceneH - kSceneTop) / (kSceneBottom - kSceneTop);
  return vertical(kSceneTop, kSceneBottom, std::move(stops));
}

void drawDaySky(ArtWriter& out) {
  Artwork art = backdrop(1, kSkyW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x0f2c62)},
                        {0, hex(0x173a78)},
                        {0.45f, hex(0x2d66aa)},
                        {0.75f, hex(0x5b9bd2)},
                        {1, hex(0xa6d2ec)},
                        {1.2f, hex(0xc8e4f2)}}));
  const Vec2 sun{150, 200};
  // The halo goes down before the disc, which covers its middle. Its widest ring reaches 224 from
  // x 150 and so crosses the left edge, while the disc itself stays inside and needs no wrapping.
  drawHalo(c, sun, 70, hex(0xfff2c0, 0.07f), 4);
  fill(c, circle(sun, 70), hex(0xfff0b0));
  fill(c, circle(sun, 56), hex(0xfffbe6));
  const Rgba body = hex(0xe3eefa, 0.9f), lit = hex(0xffffff, 0.95f), shade = hex(0xb6cbe6, 0.9f);
  struct Puff {
    Vec2 at;
    float w, h, strength;
  };
  // Each cloud takes the next seed in list order, so a new one belongs at the end; inserted
  // earlier, it would reshape all those after it. Clouds above y 0 or below 1600 sit in the
  // margins that only tall windows show.
  std::uint32_t seed = 11;
  for (const Puff& p : {Puff{{720, 300}, 300, 90, 0.5f}, Puff{{230, 620}, 240, 70, 0.4f},
                        Puff{{760, 940}, 360, 110, 0.6f}, Puff{{180, 1180}, 420, 130, 1},
                        Puff{{820, 1330}, 380, 120, 1}, Puff{{1240, -150}, 260, 80, 0.4f},
                        Puff{{1500, 380}, 320, 95, 0.5f}, Puff{{1180, 760}, 280, 80, 0.45f},
                        Puff{{1620, 1080}, 400, 125, 0.8f}, Puff{{1320, 1420}, 440, 135, 1},
                        Puff{{560, -200}, 280, 80, 0.35f}, Puff{{1760, 1740}, 420, 130, 1},
                        Puff{{600, 1720}, 400, 120, 1}})
    drawCloud(c, p.at, p.w, p.h, seed++, withAlpha(body, 0.9f * p.strength),
              withAlpha(lit, 0.95f * p.strength), withAlpha(shade, 0.9f * p.strength));
  writeTilingLayer(out, art);
}

// The stone keep's evening: lilac above, a cold blue glow where the sun has
// set, and long thin banks of cloud.
void drawSunsetSky(ArtWriter& out) {
  Artwork art = backdrop(5, kSkyW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x0e0c2a)},
                        {0, hex(0x17143e)},
                        {0.3f, hex(0x2c2560)},
                        {0.55f, hex(0x4e4088)},
                        {0.72f, hex(0x8a78b8)},
                        {0.86f, hex(0xb8b4da)},
                        {1, hex(0xd8e2f0)},
                        {1.2f, hex(0xe6ecf4)}}));
  const Vec2 moon{1240, 520};
  drawHalo(c, moon, 44, hex(0xe8eaff, 0.06f), 3);
  // The whole disc is first tinted faintly, so the unlit part of the moon still shows beside the
  // crescent.
  fill(c, circle(moon, 44), hex(0x8a84c0, 0.35f));
  // The cutting circle's centre is 20 units to the upper right, so the crescent is at most 44 -
  // (40 - 20) = 24 thick, at the lower left.
  fill(c, subtract(circle(moon, 44), circle(moon + Vec2{16, -12}, 40)), hex(0xf2f0ff));
  Rng rng(55);
  for (int i = 0; i < 14; ++i) {
    // Ten rows, 70 units apart; the last four of the 14 banks go round to the top rows again. The
    // same row number sets t, so lower banks are paler.
    const float y = 520 + 70.0f * static_cast<float>(i % 10) + rng.range(-20, 20);
    const float x = rng.range(0, kSkyW);
    const float w = rng.range(280, 560), h = rng.range(24, 40);
    const float t = static_cast<float>(i % 10) / 9.0f;
    const Rgba body = withAlpha(mix(hex(0x2c2560), hex(0x6a5a9a), t), 0.75f);
    const Rgba lit = withAlpha(mix(hex(0x8a7ab8), hex(0xe0dcf4), t), 0.8f);
    // The bumps are chosen once, before wrapping, so that each copy of the bank gets the same
    // outline.
    std::vector<Vec2> rises;
    for (int k = 0; k < 5; ++k)
      rises.push_back({w * rng.range(0.12f, 0.88f) - w * 0.5f, h * rng.range(0.3f, 0.8f)});
    const float pw = w * 0.14f;
    // A bump's centre lies up to 0.38 w from the middle and is 0.14 w wide on either side, so it
    // can stick out past the bank's end at 0.5 w. The reach of 0.64 w allows for that.
    wrapped(c, x, w * 0.5f + pw, [&](float at) {
      std::vector<Shape> puffs{roundedRect({at - w * 0.5f, y, at + w * 0.5f, y + h}, h * 0.5f)};
      for (Vec2 r : rises)
        puffs.push_back(roundedRect({at + r.x - pw, y - r.y, at + r.x + pw, y + h}, h * 0.75f));
      const Shape bank = unite(std::move(puffs));
      fill(c, bank, body);
      // The copy is moved up, which leaves a strip 6 units deep along the underside: these clouds
      // are lit from below.
      fill(c, subtract(bank, translated(bank, {0, -6})), lit);
    });
  }
  // Painted last, yet the stars stay off the moon's disc and the banks: the largest sparkle
  // reaches y 467, the moon starts at 476 and the highest bump at 468. Lowering the 460 would put
  // stars in front of them.
  drawStarField(c, {0, kSceneTop, kSkyW, 460}, 200, 77);
  writeTilingLayer(out, art);
}

void drawNightSky(ArtWriter& out) {
  Artwork art = backdrop(7, kSkyW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x02040c)},
                        {0, hex(0x040714)},
                        {0.5f, hex(0x0c1736)},
                        {0.85f, hex(0x1b2d5a)},
                        {1, hex(0x2a4170)},
                        {1.2f, hex(0x33507e)}}));
  // A faint band of the galaxy across the sky.
  Rng rng(91);
  // A separate layer, so that the blur and the posterising act on the glow alone and leave the
  // gradient beneath untouched.
  Canvas band = blankLike(c);
  for (int i = 0; i < 40; ++i) {
    const float t = static_cast<float>(i) / 39.0f;
    // The sine runs through one whole cycle across the width, so the band leaves the right edge at
    // the height where it enters the left, about y 620.
    const Vec2 at{mixf(0, kSkyW, t) + rng.range(-30, 30),
                  620 + 420 * std::sin(t * kTau) + rng.range(-50, 50)};
    const float r = rng.range(40, 90);
    wrapped(c, at.x, r, [&](float x) { fill(band, circle({x, at.y}, r), hex(0x8fa8ff, 0.05f)); });
  }
  // Blurring with wrapped edges lets the glow spread across the seam. It has to come before
  // posterising, which would otherwise have its steps smeared again.
  blur(band, 30, Edges::kWrap);
  posterise(band, 60);
  c.draw(band);
  drawStarField(c, {0, kSceneTop, kSkyW, 1300}, 620, 7);
  const Vec2 moon{760, 290};
  // Drawn after the stars, so the moon's opaque disc hides those behind it.
  drawHalo(c, moon, 62, hex(0xdfe8ff, 0.05f), 3);
  const Shape disc = circle(moon, 62);
  fill(c, disc, hex(0xf4f1de));
  for (auto [dx, dy, r] : {std::tuple{-18.0f, -10.0f, 12.0f}, std::tuple{16.0f, 18.0f, 9.0f},
                           std::tuple{8.0f, -26.0f, 6.0f}})
    fill(c, circle(moon + Vec2{dx, dy}, r), hex(0xdcd6bc));
  // Leaves a shadow along the lower right, up to about 26 units thick. It follows the craters so
  // that it darkens them too.
  fill(c, subtract(disc, circle(moon + Vec2{-22, -14}, 62)), hex(0x0c1736, 0.45f));
  // Thin clouds drifting across the moon.
  for (auto [x, y, w] : {std::tuple{700.0f, 330.0f, 260.0f}, std::tuple{1500.0f, 700.0f, 320.0f},
                         std::tuple{200.0f, 980.0f, 300.0f}})
    drawCloud(c, {x, y}, w, 40, static_cast<std::uint32_t>(x), hex(0x2a3a66, 0.55f),
              hex(0x8090b8, 0.45f), hex(0x1a2446, 0.5f));
  writeTilingLayer(out, art);
}

namespace {

// One patch of glow. All its measures scale with `size`: for 320 the discs scatter up to 176
// sideways and about 90 up or down, with radii of 38 to 83 and a blur of 38.
struct Nebula {
  Vec2 centre;
  float size;
  Rgba colour;
  std::uint32_t seed;
};

// A nebula: a soft glow rounded into many flat steps.
void drawNebula(Canvas& c, const Nebula& n) {
  Rng rng(n.seed);
  // Each nebula has a layer of its own, because the blur depends on its size and must not soften
  // the nebulae already drawn.
  Canvas glowLayer = blankLike(c);
  for (int i = 0; i < 14; ++i) {
    const Vec2 at =
        n.centre + Vec2{rng.range(-1, 1) * n.size * 0.55f, rng.range(-1, 1) * n.size * 0.28f};
    const float r = n.size * rng.range(0.12f, 0.26f);
    wrapped(c, at.x, r, [&](float x) {
      fill(glowLayer, circle({x, at.y}, r), withAlpha(n.colour, 0.16f));
    });
  }
  blur(glowLayer, n.size * 0.12f, Edges::kWrap);
  posterise(glowLayer, 40);
  c.draw(glowLayer);
}

// A banded planet with a tilted ring passing behind and in front of it.
void drawRingedPlanet(Canvas& c, Vec2 centre, float radius) {
  const float tilt = -0.3f;
  const Shape ring =
      rotatedAbout(outlineOf(ellipse(centre, radius * 1.8f, radius * 0.41f), 10), centre, tilt);
  // The box ends at centre.y and turns with the ring, so it keeps the half above the ring's long
  // axis. That half is painted first and the body then covers its middle.
  const Shape backHalf =
      intersect(ring, rotatedAbout(roundedRect({0, 0, kSceneW, centre.y}, 0), centre, tilt));
  fill(c, backHalf, hex(0xe8a8ff, 0.55f));
  const Shape body = circle(centre, radius);
  fill(c, body,
       vertical(centre.y - radius, centre.y + radius, {{0, hex(0xffb0d8)}, {1, hex(0x8a3aa0)}}));
  // The stripes' offsets and thickness are fixed units that do not scale with the radius; the
  // intersection trims them to the disc.
  for (float y : {-40.0f, -8.0f, 30.0f})
    fill(c, intersect(body, roundedRect({0, centre.y + y, kSceneW, centre.y + y + 12}, 0)),
         hex(0xffffff, 0.12f));
  fill(c, subtract(body, circle(centre + Vec2{-26, -22}, radius)), hex(0x1a0830, 0.5f));
  // Exactly the ring without its back half, so the two translucent parts do not double up. Coming
  // after the shadow, it passes in front of the planet unshaded.
  fill(c, subtract(ring, backHalf), hex(0xf0c0ff, 0.8f));
}

}  // namespace

void drawNebulaSky(ArtWriter& out) {
  Artwork art = backdrop(11, kSkyW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x060214)},
                        {0, hex(0x0b0520)},
                        {0.4f, hex(0x240c44)},
                        {0.75f, hex(0x44175f)},
                        {1, hex(0x6a2a78)},
                        {1.2f, hex(0x7a3484)}}));
  for (const Nebula& n :
       {Nebula{{700, 520}, 320, hex(0xff4fd8), 3}, Nebula{{230, 900}, 360, hex(0x39d0ff), 4},
        Nebula{{800, 1220}, 280, hex(0x9a5cff), 5}, Nebula{{1500, 200}, 380, hex(0x39d0ff), 6},
        Nebula{{1300, 1000}, 340, hex(0xff4fd8), 8}, Nebula{{1750, 1500}, 300, hex(0x9a5cff), 9}})
    drawNebula(c, n);
  drawStarField(c, {0, kSceneTop, kSkyW, 1350}, 520, 19);
  drawRingedPlanet(c, {230, 360}, 82);
  const Vec2 moon{760, 190};
  // The gradient's ends are the moon's top and bottom, 190 - 26 and 190 + 26, written out as
  // numbers; they have to change along with its position or radius.
  fill(c, circle(moon, 26), vertical(164, 216, {{0, hex(0xc0f4ff)}, {1, hex(0x4a8ab8)}}));
  fill(c, subtract(circle(moon, 26), circle(moon + Vec2{-8, -7}, 26)), hex(0x1a0830, 0.5f));
  writeTilingLayer(out, art);
}

// Under the sea: bright water near the surface above the play area, deep
// blue below; shafts of light slant down and bubbles rise.
void drawSeaSky(ArtWriter& out) {
  // Only kSceneW wide, so everything placed here repeats every 960 units.
  Artwork art = backdrop(19, kSceneW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x58c8e0)},
                        {0, hex(0x2fa2cc)},
                        {0.4f, hex(0x1a70a8)},
                        {0.75f, hex(0x0f4a80)},
                        {1, hex(0x0a3262)},
                        {1.2f, hex(0x072448)}}));
  // The rippling surface, seen from below, at the very top.
  for (int band = 0; band < 3; ++band) {
    // The strips start at y -280, -220 and -160, all within the top margin above the play area.
    const float y = kSceneTop + 40 + 60.0f * static_cast<float>(band);
    const Ridge ripple{y, {{7, 8, 0.4f * band}, {13, 4, 1.7f}}, 0, 24, 0};
    const Ridge under{y + 18, {{9, 6, 2.0f}, {5, 5, 0.7f * band}}, 0, 24, 0};
    // Keeps what lies between the two wavy lines. They are 18 apart on average but swing by up to
    // 12 and 11, so the strip swells and here and there pinches out. The upper limit, y - 20,
    // clears the upper line's highest point.
    fill(c, intersect(groundBelow(ripple), skyAbove(under, y - 20)),
         hex(0xc8f4ff, 0.22f - 0.06f * band));
  }
  Rng rng(191);
  Canvas shafts = blankLike(c);
  for (int i = 0; i < 5; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(40, 110), lean = rng.range(160, 260);
    const float length = rng.range(1100, 1700);
    // The shaft leans only to the right, to at + w + lean at its foot, so the reach must include
    // the lean as well as the width.
    wrapped(c, x, w + lean + 10, [&](float at) {
      fill(shafts,
           polygon({{at, kSceneTop},
                    {at + w, kSceneTop},
                    {at + w + lean, kSceneTop + length},
                    {at + lean * 0.8f, kSceneTop + length}}),
           vertical(kSceneTop, kSceneTop + length,
                    {{0, hex(0xd8f8ff, 0.2f)}, {0.6f, hex(0xa8e8ff, 0.08f)}, {1, kClear}}));
    });
  }
  blur(shafts, 6, Edges::kWrap);
  c.draw(shafts);
  for (int i = 0; i < 45; ++i) {
    const float x = rng.range(0, kSceneW), y = rng.range(kSceneTop, kSceneBottom);
    const float r = rng.range(2, 7);
    wrapped(c, x, r + 2, [&](float at) {
      fill(c, outlineOf(circle({at, y}, r), 1.4f), hex(0xd8f6ff, 0.45f));
      // A glint towards the upper left of the bubble.
      fill(c, circle({at - r * 0.35f, y - r * 0.35f}, r * 0.25f), hex(0xffffff, 0.6f));
    });
  }
  // A far school of fish, dark against the water.
  for (int i = 0; i < 18; ++i) {
    // The school keeps to x 540..860 and y 450..590.
    const Vec2 at{700 + rng.range(-160, 160), 520 + rng.range(-70, 70)};
    const float size = rng.range(9, 14);
    wrapped(c, at.x, size * 2, [&](float x) {
      const Vec2 p{x, at.y};
      fill(c,
           unite(ellipse(p, size, size * 0.42f),
                 polygon({p + Vec2{size * 0.8f, 0}, p + Vec2{size * 1.5f, -size * 0.45f},
                          p + Vec2{size * 1.5f, size * 0.45f}})),
           hex(0x0b3a66, 0.55f));
    });
  }
  writeTilingLayer(out, art);
}

// The factory town's sky: smoke over a hazy amber sun.
void drawSmogSky(ArtWriter& out) {
  Artwork art = backdrop(26, kSkyW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x1e1a26)},
                        {0, hex(0x2a2432)},
                        {0.35f, hex(0x4a3c48)},
                        {0.65f, hex(0x8a5e48)},
                        {0.88f, hex(0xc8864a)},
                        {1, hex(0xe0a462)},
                        {1.2f, hex(0xe8b87a)}}));
  const Vec2 sun{560, 860};
  drawHalo(c, sun, 80, hex(0xffd8a0, 0.07f), 4);
  fill(c, circle(sun, 80), hex(0xf6c27a, 0.85f));
  // Banks of smoke, drawn soft and then rounded into flat steps.
  Rng rng(261);
  // The smoke goes over the finished sun, so banks that cross it veil it.
  Canvas smoke = blankLike(c);
  for (int i = 0; i < 40; ++i) {
    const float x = rng.range(0, kSkyW), y = rng.range(kSceneTop, 1300), r = rng.range(50, 130);
    // Smoke gets browner and lighter further down. The clamp matters at the lower end: y 1300
    // gives 1620 / 1600, just over 1.
    const float t = clamp01((y - kSceneTop) / 1600);
    const Rgba colour = withAlpha(mix(hex(0x5a4e58), hex(0xa87a62), t), 0.18f);
    wrapped(c, x, r * 1.8f, [&](float at) {
      fill(smoke, ellipse({at, y}, r * 1.8f, r * 0.6f), colour);
    });
  }
  blur(smoke, 24, Edges::kWrap);
  posterise(smoke, 16);
  c.draw(smoke);
  writeTilingLayer(out, art);
}

// The lost temple's hot sky: deep blue above, white haze at the horizon and
// a sun high in it.
void drawDesertSky(ArtWriter& out) {
  Artwork art = backdrop(27, kSkyW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x0e3a78)},
                        {0, hex(0x1a5296)},
                        {0.4f, hex(0x3a86c4)},
                        {0.7f, hex(0x8cc0d6)},
                        {0.88f, hex(0xe8dcb0)},
                        {1, hex(0xf4e2b0)},
                        {1.2f, hex(0xf8ecc8)}}));
  const Vec2 sun{780, 260};
  drawHalo(c, sun, 64, hex(0xfff6d0, 0.08f), 5);
  fill(c, circle(sun, 64), hex(0xfff4c8));
  fill(c, circle(sun, 50), hex(0xfffdf2));
  Rng rng(271);
  for (int i = 0; i < 9; ++i) {
    // Starting at y 380 keeps the streaks below the sun's disc, which ends at 324, though they may
    // cross its halo.
    const float x = rng.range(0, kSkyW), y = rng.range(380, 1100), w = rng.range(200, 420);
    wrapped(c, x, w * 0.5f + 4, [&](float at) {
      fill(c, roundedRect({at - w * 0.5f, y, at + w * 0.5f, y + 9}, 4.5f), hex(0xffffff, 0.35f));
      // A shorter, fainter piece on top, set off to the left and overlapping the bar by 2 units so
      // that no gap shows.
      fill(c, roundedRect({at - w * 0.3f, y - 7, at + w * 0.2f, y + 2}, 4.5f),
           hex(0xffffff, 0.25f));
    });
  }
  // Birds circling high up.
  for (int i = 0; i < 5; ++i) {
    const Vec2 at{rng.range(0, kSkyW), rng.range(150, 600)};
    const float span = rng.range(12, 20);
    wrapped(c, at.x, span + 2, [&](float x) {
      // Two wing strokes meeting at the body, with the tips raised by 0.3 of the span; y grows
      // downwards, so the tips have the smaller y.
      fill(c,
           polyline({{x - span, at.y - span * 0.3f}, {x, at.y}, {x + span, at.y - span * 0.3f}},
                    2.5f),
           hex(0x2a2a3a, 0.7f));
    });
  }
  writeTilingLayer(out, art);
}

// The fire mountain's sky: smouldering red under drifting ash, with embers.
void drawEmberSky(ArtWriter& out) {
  Artwork art = backdrop(29, kSceneW, kSkyColours);
  Canvas& c = art.frame(0);
  flood(c, skyGradient({{-0.2f, hex(0x0a0306)},
                        {0, hex(0x12060a)},
                        {0.35f, hex(0x2e0a12)},
                        {0.6f, hex(0x5a1418)},
                        {0.82f, hex(0xa0301c)},
                        {1, hex(0xdc5a26)},
                        {1.2f, hex(0xf08a3a)}}));
  Rng rng(291);
  // The ash is softened on its own layer and laid down before the embers, which therefore stay
  // sharp and bright in front of it.
  Canvas ash = blankLike(c);
  for (int i = 0; i < 25; ++i) {
    const float x = rng.range(0, kSceneW), y = rng.range(kSceneTop, 1200), r = rng.range(50, 120);
    // The ellipse is r * 2 to each side, so the reach is that and not r. At the largest r of 120 a
    // patch is 480 wide, half the tile.
    wrapped(c, x, r * 2, [&](float at) {
      fill(ash, ellipse({at, y}, r * 2, r * 0.5f), hex(0x1a080a, 0.3f));
    });
  }
  blur(ash, 26, Edges::kWrap);
  posterise(ash, 40);
  c.draw(ash);
  for (int i = 0; i < 80; ++i) {
    const float x = rng.range(0, kSceneW), y = rng.range(kSceneTop, 1500),
                r = rng.range(0.8f, 2.2f);
    // Colour and alpha are picked before wrapping, so an ember on the seam matches on both sides.
    const Rgba colour = rng.uniform() < 0.5f ? hex(0xffb050) : hex(0xff6a2a);
    const float alpha = rng.range(0.4f, 0.9f);
    wrapped(c, x, r + 1, [&](float at) { fill(c, circle({at, y}, r), withAlpha(colour, alpha)); });
  }
  writeTilingLayer(out, art);
}

}  // namespace art
