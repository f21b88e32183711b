/*
 * Paints two desert layers, mesas behind dunes and a cactus flat, each built up on one canvas and
 * passed to writeTilingLayer when finished. Depth comes from paint order alone: ground filled
 * after the rocks or plants hides their feet. Shapes that may cross the side edge go through
 * wrapped, with their random choices made or seeded beforehand so that repeated copies match. Y
 * grows downwards, so a smaller value is higher.
 */
#include "backgrounds.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// The top spans halfTop either side of x, and each flank runs out a further slope units by the
// base. Mesa{140, 110, 990, 60} is 220 wide on top and 340 at the foot.
struct Mesa {
  float x, halfTop, top, slope;
};

void drawMesa(Canvas& c, const Mesa& m, float base, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<Vec2> outline{{m.x - m.halfTop - m.slope, base}};
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    outline.push_back({m.x - m.halfTop + 2 * m.halfTop * t, m.top + rng.range(-4, 4)});
  }
  outline.push_back({m.x + m.halfTop + m.slope, base});
  const Shape mesa = grown(polygon(outline), 2);
  fill(c, mesa, hex(0x9a4a36));
  // Layers of rock across its face.
  for (int band = 0; band < 6; ++band) {
    // The lowest band starts 196 below the top. For the mesa with top 1060 that is 1256, and only
    // the intersection stops its 14 units from running past the base at 1260.
    const float y = m.top + 26.0f + 34.0f * static_cast<float>(band);
    fill(c,
         intersect(
             mesa,
             roundedRect({0, y, kSceneW + 400, y + 10 + 4.0f * static_cast<float>(band % 2)}, 0)),
         band % 2 == 0 ? hex(0x84402f) : hex(0xb05a3e));
  }
  fill(c,
       intersect(mesa, polygon({{m.x + m.halfTop * 0.35f, m.top - 10},
                                {m.x + m.halfTop + m.slope + 10, m.top - 10},
                                {m.x + m.halfTop + m.slope + 10, base + 10},
                                {m.x + m.halfTop * 0.1f, base + 10}})),
       hex(0x5a2420, 0.45f));
  // The bright rim goes on last, over bands and shade. Its strip, from 10 above to 6 below the
  // top, takes in the outline's whole jitter of 4 either way.
  fill(c, intersect(mesa, roundedRect({0, m.top - 10, kSceneW + 400, m.top + 6}, 0)),
       hex(0xd07a52));
}

}  // namespace

void drawMesas(ArtWriter& out) {
  Artwork art = backdrop(15);
  Canvas& c = art.frame(0);
  const float base = 1260;
  Rng rng(161);
  for (const Mesa& m :
       {Mesa{140, 110, 990, 60}, Mesa{480, 60, 1060, 40}, Mesa{760, 150, 940, 70}}) {
    const std::uint32_t seed = rng.next();
    wrapped(c, m.x, m.halfTop + m.slope + 10, [&](float x) {
      drawMesa(c, {x, m.halfTop, m.top, m.slope}, base, seed);
    });
  }
  const Ridge backDune{1200, {{2, 34, 0.8f}, {3, 16, 2.4f}}, 0, 24, 162};
  const Ridge frontDune{1290, {{1, 30, 2.9f}, {4, 14, 0.6f}}, 0, 24, 163};
  fill(c, groundBelow(backDune), vertical(1150, 1500, {{0, hex(0xc27a48)}, {1, hex(0x9a5634)}}));
  // Intersecting the dune with everything above a curve 18 lower leaves a lit strip along the
  // crest.
  fill(c,
       intersect(groundBelow(backDune), skyAbove([&](float x) { return backDune(x) + 18; }, 900)),
       hex(0xe09a5e, 0.8f));
  fill(c, groundBelow(frontDune), groundShade(1240, hex(0xa85e36), hex(0x7a3e24)));
  fill(c,
       intersect(groundBelow(frontDune), skyAbove([&](float x) { return frontDune(x) + 14; }, 900)),
       hex(0xd08a52, 0.8f));
  writeTilingLayer(out, art);
}

namespace {

void drawCactus(Canvas& c, Vec2 foot, float height, float width, int arms, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<Shape> parts{segment(foot, foot - Vec2{0, height}, width)};
  for (int i = 0; i < arms; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // An arm leaves the trunk at no more than 0.6 of its height and rises at most 0.4 more, so its
    // centre line never tops the trunk's.
    const float y = foot.y - height * rng.range(0.35f, 0.6f);
    const float reach = width * rng.range(1.1f, 1.5f), rise = height * rng.range(0.25f, 0.4f);
    const Vec2 elbow{foot.x + side * reach, y};
    parts.push_back(segment({foot.x, y}, elbow, width * 0.7f));
    parts.push_back(segment(elbow, elbow - Vec2{0, rise}, width * 0.7f));
  }
  const Shape cactus = unite(std::move(parts));
  fillTwoTone(c, cactus, foot.x - width * 0.1f, hex(0x1e3624), hex(0x33563a));
  for (float dx : {-0.18f, 0.18f})
    fill(c,
         intersect(cactus, segment(foot + Vec2{dx * width, -4},
                                   foot + Vec2{dx * width, -height + width * 0.4f}, 1.4f)),
         hex(0x142618, 0.8f));
}

}  // namespace

void drawCactusFlats(ArtWriter& out) {
  Artwork art = backdrop(16);
  Canvas& c = art.frame(0);
  const Ridge flats{1440, {{2, 14, 1.7f}, {5, 8, 0.4f}}, 3, 40, 171};
  Rng rng(172);
  struct Plant {
    float x, height, width;
    int arms;
  };
  for (const Plant& p : {Plant{90, 240, 34, 2}, Plant{330, 120, 22, 1}, Plant{560, 300, 40, 2},
                         Plant{800, 160, 26, 1}}) {
    // Plants, scrub and stones share one random stream, so adding a plant here moves all the scrub
    // and stones after it.
    const std::uint32_t seed = rng.next();
    wrapped(c, p.x, p.width * 3, [&](float x) {
      drawCactus(c, {x, flats(x) + 14}, p.height, p.width, p.arms, seed);
    });
  }
  // Dry scrub and stones.
  for (int i = 0; i < 12; ++i) {
    const float x = rng.range(0, kSceneW), size = rng.range(18, 34);
    std::vector<std::pair<Vec2, Vec2>> twigs;
    for (int k = 0; k < 6; ++k) {
      const float a = -kPi * rng.range(0.15f, 0.85f);
      twigs.push_back({{0, 0}, polar(size * rng.range(0.6f, 1.0f), a)});
    }
    wrapped(c, x, size, [&](float at) {
      const Vec2 foot{at, flats(at) + 6};
      for (const auto& [a, b] : twigs) fill(c, segment(foot + a, foot + b, 2), hex(0x4a2a1a));
    });
  }
  fill(c, groundBelow(flats), groundShade(1400, hex(0x5a3020), hex(0x2e160e)));
  // Stones follow the ground fill because they lie on it, 30 to 130 below the crest line.
  for (int i = 0; i < 8; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(24, 60), depth = rng.range(30, 130);
    wrapped(c, x, w, [&](float at) {
      fillTwoTone(c, stoneShape({at, flats(at) + depth}, w), at - w * 0.1f, hex(0x3a2018),
                  hex(0x6a4030));
    });
  }
  writeTilingLayer(out, art);
}

}  // namespace art
