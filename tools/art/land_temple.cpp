/*
 * Draws the jungle layer with two stepped temples, palms and bushes, and writes it as a background
 * that tiles sideways. Everything stands on one ridge and is set slightly into it, and the ground
 * is filled last to cover the feet. The temples are placed by hand, while the plants come from a
 * seeded generator and go through wrapped to carry on across the edges.
 */
#include "backgrounds.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

constexpr Rgba kSand = hex(0xb88a52), kSandLit = hex(0xd8ac6c), kSandShade = hex(0x8a6038);
constexpr Rgba kJade = hex(0x2e8a70), kGold = hex(0xe0b040);

// A stepped temple: `steps` tiers narrowing upwards, a stair up its middle
// and a shrine with a gold roof on top.
void drawZiggurat(Canvas& c, float centre, float base, float width, float tierH, int steps) {
  // Climbs by tierH per tier, so after the loop it is the height of the top platform: five tiers
  // of 62 put it 310 above the base.
  float top = base;
  for (int i = 0; i < steps; ++i) {
    // Each tier loses 16% of the bottom width. For a width of 420 the halves are 210, 176.4,
    // 142.8, 109.2 and 75.6. An eighth tier would come out negative.
    const float half = width * 0.5f * (1.0f - 0.16f * static_cast<float>(i));
    // The extra unit at the bottom overlaps the tier beneath, so no gap shows between them.
    const Box tier{centre - half, top - tierH, centre + half, top + 1};
    fill(c, roundedRect(tier, 0), kSand);
    fill(c, roundedRect({tier.left, tier.top, tier.left + half * 0.35f, tier.bottom}, 0), kSandLit);
    fill(c, roundedRect({tier.right - half * 0.3f, tier.top, tier.right, tier.bottom}, 0),
         kSandShade);
    fill(c, roundedRect({tier.left, tier.top, tier.right, tier.top + 6}, 0), kJade);
    for (float x = tier.left + 14; x < tier.right - 14; x += 34)
      fill(c, roundedRect({x, tier.top + 14, x + 14, tier.top + 24}, 1), hex(0x6a4a2a, 0.6f));
    top -= tierH;
  }
  fill(c,
       polygon({{centre - 40, base + 1},
                {centre + 40, base + 1},
                {centre + 22, top},
                {centre - 22, top}}),
       hex(0xc89a60));
  for (float y = top + 10; y < base; y += 14)
    fill(c, roundedRect({centre - 30, y, centre + 30, y + 3}, 0), hex(0x8a6038, 0.7f));
  const float half = width * 0.09f;
  fill(c, roundedRect({centre - half, top - 60, centre + half, top + 1}, 0), kSand);
  fill(c, roundedRect({centre - half * 0.45f, top - 44, centre + half * 0.45f, top + 1}, 4),
       hex(0x2a1a10));
  // The eaves stand out 10 on both sides and start 2 below the shrine's top, which closes the
  // joint.
  fill(
      c,
      polygon({{centre - half - 10, top - 58}, {centre, top - 96}, {centre + half + 10, top - 58}}),
      kGold);
}

}  // namespace

// The lost temple among palms and jungle at the mesas' feet.
void drawTemple(ArtWriter& out) {
  Artwork art = backdrop(28);
  Canvas& c = art.frame(0);
  const Ridge base{1330, {{2, 16, 0.7f}, {5, 8, 2.2f}}, 5, 40, 281};
  // Drawn once, without wrapped, so both temples must stay clear of the picture's edges: they span
  // 120..540 and 670..890.
  drawZiggurat(c, 330, base(330) + 10, 420, 62, 5);
  drawZiggurat(c, 780, base(780) + 10, 220, 46, 3);
  Rng rng(282);
  // Palms.
  for (int i = 0; i < 7; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(120, 220), lean = rng.range(-40, 40);
    wrapped(c, x, h * 0.6f, [&](float at) {
      const Vec2 foot{at, base(at) + 10}, top = foot + Vec2{lean, -h};
      fill(c, polyline({foot, foot + Vec2{lean * 0.3f, -h * 0.5f}, top}, 9), hex(0x5a4028));
      for (int k = 0; k < 6; ++k) {
        // Six fronds share the upper half circle, at 195, 225 and so on to 345 degrees.
        const float a = kPi + kPi * (static_cast<float>(k) + 0.5f) / 6.0f;
        // The drop of 0.12 * h makes the fronds droop: the outermost tips end just below the
        // crown.
        const Vec2 tip = top + polar(h * 0.38f, a) + Vec2{0, h * 0.12f};
        fill(
            c,
            polygon({top, (top + tip) * 0.5f + Vec2{0, -12}, tip, (top + tip) * 0.5f + Vec2{0, 6}}),
            hex(0x1e5a3a));
      }
    });
  }
  // Jungle along the ground.
  for (int i = 0; i < 16; ++i) {
    const float x = rng.range(0, kSceneW), r = rng.range(30, 60);
    const std::uint32_t seed = 290 + static_cast<std::uint32_t>(i);
    // A crown reaches at most r to either side, so 1.2 * r is enough margin.
    wrapped(c, x, r * 1.2f, [&](float at) {
      fillTwoTone(c, bushCrown({at, base(at) - r * 0.2f}, r, seed), at - r * 0.2f, hex(0x1a4a30),
                  hex(0x2a6a40));
    });
  }
  fill(c, groundBelow(base), groundShade(1300, hex(0x3a4a24), hex(0x22301a)));
  writeTilingLayer(out, art);
}

}  // namespace art
