/*
 * Paints three night layers: far hills with a manor, a slope of dead trees and broken fence, and a
 * graveyard. Both tree layers use one recursive routine that takes all its variety from a seed, so
 * a tree repeated across the tile's edge comes out the same. The manor, the nearer trees, the
 * fence posts and the tombstones are painted before their ground, which then covers their feet.
 * The far trees, grass and pumpkins are painted after it.
 */
#include "backgrounds.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// A bare, crooked tree: a trunk forking into thinning branches.
void drawBareTree(Canvas& c, Vec2 foot, float height, Rgba colour, std::uint32_t seed) {
  Rng rng(seed);
  // A lambda cannot name itself through auto, so it is held in a std::function and captured by
  // reference. From depth 4 the forks go 2, 2, 3, 3, which makes 1 + 2 + 4 + 12 + 36 = 55 limbs
  // per tree.
  std::function<void(Vec2, float, float, float, int)> branch =
      [&](Vec2 from, float angle, float length, float width, int depth) {
        const Vec2 bend = from + polar(length * 0.5f, angle + rng.range(-0.3f, 0.3f));
        const Vec2 to = bend + polar(length * 0.5f, angle + rng.range(-0.3f, 0.3f));
        fill(c, polyline({from, bend, to}, width), colour);
        if (depth == 0) return;
        const int forks = depth > 2 ? 2 : 3;
        for (int i = 0; i < forks; ++i) {
          // Centres the fan on the parent's direction: two forks turn by -0.35 and 0.35 radians,
          // three by -0.7, 0 and 0.7.
          const float spread = (static_cast<float>(i) - (forks - 1) * 0.5f) * 0.7f;
          branch(to, angle + spread + rng.range(-0.2f, 0.2f), length * rng.range(0.55f, 0.75f),
                 width * 0.6f, depth - 1);
        }
      };
  // The flared root narrows to a half-width of 0.025 of the height, the same as the first limb's.
  // That limb starts at 0.15 of the height, below the flare's top at 0.2, so no gap shows between
  // them.
  fill(c,
       polygon({foot + Vec2{-height * 0.08f, 4}, foot + Vec2{height * 0.08f, 4},
                foot + Vec2{height * 0.025f, -height * 0.2f},
                foot + Vec2{-height * 0.025f, -height * 0.2f}}),
       colour);
  branch(foot + Vec2{0, -height * 0.15f}, -kPi / 2 + rng.range(-0.15f, 0.15f), height * 0.42f,
         height * 0.05f, 4);
}

// Kind 0 is a round-topped slab, 1 a cross, and any other value a plain slab. For kind 0 with w 50
// and h 80, the block stops 55 above the foot and a circle of radius 25 centred there brings the
// top to 80. All three reach 6 below the foot, to be buried.
Shape tombstone(Vec2 foot, float w, float h, int kind) {
  if (kind == 0)
    return unite(
        roundedRect({foot.x - w * 0.5f, foot.y - h + w * 0.5f, foot.x + w * 0.5f, foot.y + 6}, 2),
        circle({foot.x, foot.y - h + w * 0.5f}, w * 0.5f));
  if (kind == 1)
    return unite(
        roundedRect({foot.x - w * 0.14f, foot.y - h, foot.x + w * 0.14f, foot.y + 6}, 1),
        roundedRect({foot.x - w * 0.45f, foot.y - h * 0.75f, foot.x + w * 0.45f, foot.y - h * 0.6f},
                    1));
  return roundedRect({foot.x - w * 0.5f, foot.y - h, foot.x + w * 0.5f, foot.y + 6}, w * 0.12f);
}

}  // namespace

// Far hills under the moon, and on the highest an old manor with a few
// lit windows.
void drawHauntedHills(ArtWriter& out) {
  Artwork art = backdrop(23);
  Canvas& c = art.frame(0);
  const Ridge hills{1180, {{1, 60, 1.4f}, {3, 26, 0.2f}}, 6, 40, 231};
  const Rgba far = hex(0x1a2244), roof = hex(0x141a36);
  // The hill is sampled only at the manor's middle, so the main walls run on to 30 below this
  // level to allow for uneven ground.
  const float foot = hills(300) + 8;
  std::vector<Shape> manor{roundedRect({220, foot - 150, 380, foot + 30}, 0),
                           polygon({{210, foot - 150}, {300, foot - 215}, {390, foot - 150}}),
                           roundedRect({180, foot - 230, 228, foot + 30}, 0),
                           polygon({{172, foot - 230}, {204, foot - 320}, {236, foot - 230}}),
                           roundedRect({350, foot - 190, 380, foot - 120}, 0),
                           roundedRect({340, foot - 210, 356, foot - 150}, 0)};
  fill(c, unite(std::move(manor)), roof);
  for (auto [x, y] :
       {std::pair{250.0f, foot - 110}, std::pair{330.0f, foot - 60}, std::pair{204.0f, foot - 190}})
    fill(c, roundedRect({x - 6, y, x + 6, y + 18}, 2), hex(0xe8c060, 0.85f));
  fill(c, groundBelow(hills), groundShade(1100, far, hex(0x10152e)));
  Rng rng(232);
  for (int i = 0; i < 7; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(60, 110);
    const std::uint32_t seed = 240 + static_cast<std::uint32_t>(i);
    // Keeps trees off the manor, which spans 172 to 390. The test comes after the random draws, so
    // skipping one tree leaves the others where they were.
    if (wrapDistance(x, 300) < 130) continue;
    wrapped(c, x, h, [&](float at) { drawBareTree(c, {at, hills(at) + 6}, h, far, seed); });
  }
  // Bats over the manor.
  for (int i = 0; i < 6; ++i) {
    // Wing tips stay between x 137 and 533, so the bats are drawn directly rather than through
    // wrapped.
    const Vec2 at{rng.range(150, 520), rng.range(foot - 460, foot - 300)};
    const float span = rng.range(8, 13);
    fill(c,
         unite(polygon({at, at + Vec2{-span, -span * 0.5f}, at + Vec2{-span * 0.6f, span * 0.1f}}),
               polygon({at, at + Vec2{span, -span * 0.5f}, at + Vec2{span * 0.6f, span * 0.1f}})),
         roof);
  }
  writeTilingLayer(out, art);
}

// Gnarled bare trees and a broken fence on a nearer slope.
void drawDeadWood(ArtWriter& out) {
  Artwork art = backdrop(24);
  Canvas& c = art.frame(0);
  const Ridge slope{1320, {{2, 30, 2.2f}, {5, 12, 0.9f}}, 6, 40, 241};
  const Rgba wood = hex(0x10142a);
  Rng rng(242);
  for (int i = 0; i < 6; ++i) {
    // One tree per sixth of the width, jittered inside its slot, so neighbours cannot land on the
    // same spot.
    const float x = (static_cast<float>(i) + rng.range(0.1f, 0.9f)) * kSceneW / 6;
    const float h = rng.range(200, 330);
    const std::uint32_t seed = 250 + static_cast<std::uint32_t>(i);
    wrapped(c, x, h * 0.9f, [&](float at) {
      drawBareTree(c, {at, slope(at) + 10}, h, wood, seed);
    });
  }
  for (float x = 0; x < kSceneW; x += 36) {
    const float lean = rng.range(-0.15f, 0.15f), h = rng.range(34, 50);
    // Neighbouring posts are just 0.36 apart in the noise, so gaps tend to run over several posts
    // rather than single ones.
    if (noise1(x * 0.01f, 243) > 0.35f) continue;  // gaps in the fence
    wrapped(c, x, 8, [&](float at) {
      const Vec2 foot{at, slope(at) + 4};
      fill(c, segment(foot, foot + polar(h, -kPi / 2 + lean), 5), wood);
    });
  }
  fill(c, groundBelow(slope), groundShade(1270, hex(0x141a30), hex(0x0a0e1e)));
  writeTilingLayer(out, art);
}

// The graveyard in front: leaning stones, crosses and pumpkins in the grass.
void drawGraveyard(ArtWriter& out) {
  Artwork art = backdrop(25);
  Canvas& c = art.frame(0);
  const Ridge ground{1450, {{2, 14, 0.4f}, {5, 6, 1.6f}}, 3, 40, 251};
  Rng rng(252);
  for (int i = 0; i < 9; ++i) {
    const float x = (static_cast<float>(i) + rng.range(0.15f, 0.85f)) * kSceneW / 9;
    const float w = rng.range(40, 60), h = rng.range(60, 100), lean = rng.range(-0.12f, 0.12f);
    const int kind = rng.below(3);
    wrapped(c, x, w + 10, [&](float at) {
      const Vec2 foot{at, ground(at) + 6};
      // Turning about the foot keeps the base in place. A lean of 0.12 lifts the corner of a stone
      // 60 wide by about 3.6, less than the 6 it extends below the foot.
      const Shape stone = rotatedAbout(tombstone(foot, w, h, kind), foot, lean);
      fillTwoTone(c, stone, at - w * 0.15f, hex(0x3a4262), hex(0x58608a));
    });
  }
  fill(c, groundBelow(ground), groundShade(1430, hex(0x1c2a22), hex(0x0c1410)));
  for (int i = 0; i < 120; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(8, 22), bend = rng.range(-6, 6);
    wrapped(c, x, 10, [&](float at) {
      const Vec2 foot{at, ground(at) + 4};
      fill(c, polygon({foot + Vec2{-3, 2}, foot + Vec2{bend, -h}, foot + Vec2{3, 2}}),
           hex(0x1c2a22));
    });
  }
  for (int i = 0; i < 4; ++i) {
    const float x = rng.range(0, kSceneW), r = rng.range(18, 26), dy = rng.range(10, 50);
    wrapped(c, x, r * 1.3f, [&](float at) {
      const Vec2 p{at, ground(at) + dy};
      const Shape body = unite(ellipse(p + Vec2{-r * 0.35f, 0}, r * 0.7f, r * 0.8f),
                               ellipse(p + Vec2{r * 0.35f, 0}, r * 0.7f, r * 0.8f));
      fill(c, body, hex(0xa8501c));
      fill(c, ellipse(p, r * 0.35f, r * 0.78f), hex(0xc06424));
      // The stalk starts inside the body and ends 1.05 r above the centre, clear of the body's 0.8
      // r.
      fill(c, roundedRect({p.x - 3, p.y - r * 1.05f, p.x + 3, p.y - r * 0.6f}, 2), hex(0x3a4a20));
    });
  }
  writeTilingLayer(out, art);
}

}  // namespace art
