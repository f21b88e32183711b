/*
 * Draws the fire mountain, the crags and the lava ground as three layers that tile sideways. Where
 * lava shows, its halo is gathered on a second canvas, then blurred, posterised and drawn over the
 * rock, so the lines themselves stay sharp underneath. The blur wraps round the sides, which lets
 * a halo near one edge carry on at the other.
 */
#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

constexpr Rgba kLava = hex(0xff7a26), kLavaHot = hex(0xffc050);

// A glowing crack or stream of lava along the points.
void drawLavaLine(Canvas& c, Canvas& glowLayer, const std::vector<Vec2>& points, float width) {
  // Three strokes from wide to narrow: width 5 gives a halo of 20, a stream of 5 and a hot core of
  // 2. The halo lands on glowLayer, so the caller has to blur that canvas and draw it afterwards.
  fill(glowLayer, polyline(points, width * 4), withAlpha(kLava, 0.45f));
  fill(c, polyline(points, width), kLava);
  fill(c, polyline(points, width * 0.4f), kLavaHot);
}

}  // namespace

// The fire mountain itself, far off: a great cone with lava running down it
// and smoke above its glowing crater.
void drawVolcano(ArtWriter& out) {
  Artwork art = backdrop(30);
  Canvas& c = art.frame(0);
  const float peakX = 480, crater = 780;
  const Ridge low{1180, {{2, 30, 1.0f}, {5, 12, 0.3f}}, 8, 48, 301};
  // The smaller y is the higher ground, so the cone shows only where it rises above the low ridge.
  // It is flat for 60 on both sides of the peak and then falls by 0.95 per unit: x = 580 is 100
  // away and gives 780 + 38 = 818, before the noise. That noise repeats every 48 / 0.05 = 960
  // units.
  const auto height = [&](float x) {
    const float d = wrapDistance(x, peakX);
    const float cone = crater + std::max(0.0f, d - 60) * 0.95f + 6 * noise1(x * 0.05f, 302, 48);
    return std::min(low(x), cone);
  };
  Canvas glowLayer = blankLike(c);
  Canvas smoke = blankLike(c);
  Rng rng(303);
  for (int i = 0; i < 12; ++i) {
    const float t = static_cast<float>(i) / 11.0f;
    // The puffs climb 600 while growing from radius 40 to 130, and the squared t bends the plume
    // to the right more and more.
    fill(smoke,
         circle({peakX + 120 * t * t + rng.range(-20, 20), crater - 40 - 600 * t}, 40 + 90 * t),
         hex(0x2a1214, 0.5f));
  }
  blur(smoke, 20, Edges::kWrap);
  posterise(smoke, 30);
  // Goes on before the mountain, which then hides the foot of the plume.
  c.draw(smoke);
  fill(glowLayer, ellipse({peakX, crater}, 110, 40), hex(0xff8a30, 0.5f));
  const Shape mountain = groundBelow(height);
  fill(c, mountain, groundShade(crater, hex(0x2a1216), hex(0x1a0a0e)));
  fill(c,
       intersect(mountain, polygon({{peakX - 60, crater - 10},
                                    {peakX - 10, crater - 10},
                                    {peakX - 200, 1400},
                                    {peakX - 560, 1400}})),
       hex(0x3a1a1c));
  for (int s = 0; s < 4; ++s) {
    std::vector<Vec2> stream;
    // The whole-number division pairs the streams: 0 and 1 run down opposite sides with spread
    // 0.6, 2 and 3 with 0.85.
    const float side = s % 2 == 0 ? -1.0f : 1.0f, spread = 0.6f + 0.25f * static_cast<float>(s / 2);
    Vec2 at{peakX + side * 30, crater + 4};
    for (int k = 0; k < 9; ++k) {
      stream.push_back(at);
      // A step moves at most 35.5 sideways for 50 down, while the flank widens by about 52.6, so a
      // stream stays on the cone.
      at = at + Vec2{side * 30 * spread + rng.range(-10, 10), 50};
    }
    drawLavaLine(c, glowLayer, stream, 5);
  }
  // Drawn over the streams to cover their starts inside the crater.
  fill(c, ellipse({peakX, crater + 2}, 62, 10), kLavaHot);
  blur(glowLayer, 14, Edges::kWrap);
  posterise(glowLayer, 30);
  c.draw(glowLayer);
  writeTilingLayer(out, art);
}

// Jagged black rock, its edges catching the red light.
void drawBasaltCrags(ArtWriter& out) {
  Artwork art = backdrop(31);
  Canvas& c = art.frame(0);
  const Ridge ridge{1310, {{3, 30, 0.6f}, {7, 14, 1.8f}}, 14, 64, 311};
  Rng rng(312);
  struct Spike {
    float x, h, w;
  };
  // Kept in a list because the spikes are visited twice, once for the rock and once for its red
  // edges, and both passes need the same numbers.
  std::vector<Spike> spikes;
  for (int i = 0; i < 14; ++i)
    spikes.push_back({rng.range(0, kSceneW), rng.range(60, 190), rng.range(26, 60)});
  std::vector<Shape> parts{groundBelow(ridge)};
  for (const Spike& s : spikes)
    wrapped(c, s.x, s.w, [&](float at) {
      parts.push_back(polygon({{at - s.w * 0.5f, ridge(at) + 20},
                               {at + s.w * 0.1f, ridge(at) - s.h},
                               {at + s.w * 0.5f, ridge(at) + 20}}));
    });
  // One united shape lets ground and spikes share a single gradient without seams where they meet.
  const Shape rock = unite(std::move(parts));
  fill(c, rock, groundShade(1100, hex(0x1e0c10), hex(0x12070a)));
  for (const Spike& s : spikes)
    wrapped(c, s.x, s.w, [&](float at) {
      fill(
          c,
          segment({at - s.w * 0.5f + 3, ridge(at) + 10}, {at + s.w * 0.1f, ridge(at) - s.h + 4}, 3),
          hex(0x8a2a1a, 0.8f));
    });
  writeTilingLayer(out, art);
}

// The ground in front: cooled black lava split by thin glowing cracks (lines,
// never blobs, so that nothing looks like a falling power-up).
void drawLavaField(ArtWriter& out) {
  Artwork art = backdrop(32);
  Canvas& c = art.frame(0);
  const Ridge ground{1460, {{2, 16, 2.0f}, {6, 6, 0.4f}}, 4, 40, 321};
  fill(c, groundBelow(ground), groundShade(1440, hex(0x24100e), hex(0x120706)));
  Canvas glowLayer = blankLike(c);
  Rng rng(322);
  for (int i = 0; i < 10; ++i) {
    const float x = rng.range(0, kSceneW), dy = rng.range(30, 300);
    // Relative to the crack's start, so that a copy at the other edge has the same zigzag. Five
    // steps of at most 30 reach 150 to the right, within the margin of 200.
    std::vector<Vec2> offsets;
    Vec2 at{0, 0};
    for (int k = 0; k < 6; ++k) {
      offsets.push_back(at);
      at = at + Vec2{rng.range(14, 30), rng.range(-12, 12)};
    }
    wrapped(c, x, 200, [&](float px) {
      std::vector<Vec2> crack;
      for (Vec2 o : offsets) crack.push_back({px + o.x, ground(px) + dy + o.y});
      // The ground's height is taken once, at the start, so the crack keeps its own shape instead
      // of following the surface.
      drawLavaLine(c, glowLayer, crack, 2.5f);
    });
  }
  blur(glowLayer, 6, Edges::kWrap);
  posterise(glowLayer, 24);
  c.draw(glowLayer);
  // Stones come after the halo so that they stand in front of the glow.
  for (int i = 0; i < 12; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(30, 70), depth = rng.range(0, 40);
    wrapped(c, x, w, [&](float at) {
      fillTwoTone(c, stoneShape({at, ground(at) + depth + 8}, w), at - w * 0.1f, hex(0x1a0a0a),
                  hex(0x4a1c16));
    });
  }
  writeTilingLayer(out, art);
}

}  // namespace art
