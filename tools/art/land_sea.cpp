/*
 * Draws three underwater layers, from hazy rocks to the sand in front, and writes each as a
 * background that tiles sideways. They share one plan: a ridge gives the ground's height, rooted
 * plants go on first, and the ground is filled over their feet before surface details are added.
 * Placement comes from a seeded generator that is read outside the callbacks given to wrapped,
 * because a callback runs twice for a thing that crosses an edge. Helpers that need random shapes
 * take a seed for the same reason.
 */
#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// A strand of kelp swaying up from `foot`, with leaves along it.
void drawKelp(Canvas& c, Vec2 foot, float height, float sway, float width, Rgba colour,
              std::uint32_t seed) {
  // Seeding afresh on each call makes the copies at the two edges of the picture grow the same
  // leaves.
  Rng rng(seed);
  std::vector<Vec2> stem;
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10.0f;
    // The seed's remainder by 7 shifts the phase of the sway, so the stem may start beside `foot`:
    // seed 210 gives phase 0 and starts on it, seed 211 gives phase 1 and starts 0.84 * sway to
    // the right.
    stem.push_back(foot +
                   Vec2{sway * std::sin(t * 3.0f + static_cast<float>(seed % 7)), -height * t});
  }
  fill(c, polyline(stem, width), colour);
  for (int i = 2; i < 10; ++i) {
    const Vec2 at = stem[static_cast<std::size_t>(i)];
    // Leaves alternate sides. Their length is scaled for a stem 6 wide, so a width of 9 turns
    // 18..34 into 27..51.
    const float side = i % 2 == 0 ? 1.0f : -1.0f, len = rng.range(18, 34) * width / 6;
    fill(c,
         rotatedAbout(ellipse(at + Vec2{side * len * 0.6f, 0}, len * 0.6f, width * 0.7f), at,
                      side * -0.6f),
         colour);
  }
}

// A branching coral: a few forks up from its foot, round-tipped.
void drawBranchCoral(Canvas& c, Vec2 foot, float height, Rgba body, Rgba tip, std::uint32_t seed) {
  Rng rng(seed);
  // Each call draws one limb and forks in two until depth 0. Starting at depth 3 gives 1 + 2 + 4 +
  // 8 limbs, 14, 11, 8 and 5 wide, with a round tip on the last eight.
  std::function<void(Vec2, float, float, int)> branch = [&](Vec2 from, float angle, float length,
                                                            int depth) {
    const Vec2 to = from + polar(length, angle);
    fill(c, segment(from, to, 5.0f + 3.0f * static_cast<float>(depth)), body);
    if (depth == 0) {
      fill(c, circle(to, 5), tip);
      return;
    }
    for (float turn : {-0.45f, 0.4f})
      branch(to, angle + turn + rng.range(-0.15f, 0.15f), length * rng.range(0.6f, 0.8f),
             depth - 1);
  };
  // The negative angle points up, since y grows downwards.
  branch(foot, -kPi / 2, height * 0.4f, 3);
}

// A flat oval on a short stalk. The ribs spread from the foot and are 2 * radius long, while the
// fan reaches only 1.6 * radius from there, so each runs past the rim and is clipped to the fan.
void drawFanCoral(Canvas& c, Vec2 foot, float radius, Rgba body, Rgba rib) {
  const Vec2 centre = foot + Vec2{0, -radius * 0.8f};
  const Shape fan = unite(ellipse(centre, radius, radius * 0.8f),
                          roundedRect({foot.x - 4, centre.y, foot.x + 4, foot.y + 4}, 2));
  fill(c, fan, body);
  for (int i = 0; i < 7; ++i) {
    const float a = -kPi * (0.15f + 0.7f * static_cast<float>(i) / 6.0f);
    fill(c, intersect(fan, segment(foot, foot + polar(radius * 2, a), 2)), rib);
  }
}

}  // namespace

// Far rocks in the blue haze with tall kelp rising from them.
void drawKelpForest(ArtWriter& out) {
  Artwork art = backdrop(20);
  Canvas& c = art.frame(0);
  const Ridge rocks{1200, {{2, 50, 0.3f}, {5, 20, 1.9f}}, 10, 48, 201};
  const Rgba haze = hex(0x1a5a88), kelp = hex(0x1e6a80);
  Rng rng(202);
  for (int i = 0; i < 13; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(300, 700), sway = rng.range(14, 40);
    const float w = rng.range(5, 9);
    const std::uint32_t seed = 210 + static_cast<std::uint32_t>(i);
    // The margin covers the stem's swing plus the longest leaf, which reaches about 51 sideways
    // once tilted. Too small a margin would drop the copy at the far edge and break the tiling.
    wrapped(c, x, sway + 60, [&](float at) {
      drawKelp(c, {at, rocks(at) + 20}, h, sway, w, kelp, seed);
    });
  }
  // Filled after the kelp to hide its feet, which start 20 below the ridge line.
  fill(c, groundBelow(rocks), groundShade(1100, haze, hex(0x123e68)));
  for (int i = 0; i < 9; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(60, 140);
    wrapped(c, x, w, [&](float at) {
      // The patch is centred 12 below the ridge but is 16 high each way, so it is clipped to the
      // rock to keep it out of the water.
      fill(c, intersect(groundBelow(rocks), ellipse({at, rocks(at) + 12}, w * 0.5f, 16)),
           hex(0x2a74a0, 0.6f));
    });
  }
  writeTilingLayer(out, art);
}

// The reef: rock mounds crowned with branching and fan corals.
void drawCoralReef(ArtWriter& out) {
  Artwork art = backdrop(21);
  Canvas& c = art.frame(0);
  const Ridge reef{1340, {{3, 34, 1.2f}, {7, 12, 0.5f}}, 8, 48, 211};
  const Rgba rock = hex(0x2c3a6a), rockLit = hex(0x40548a);
  Rng rng(212);
  const Rgba corals[] = {hex(0xd85a78), hex(0xe0823e), hex(0x9a4ab0), hex(0xd8a040)};
  for (int i = 0; i < 14; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(120, 230);
    // The count must match the number of entries in `corals`.
    const Rgba body = corals[rng.below(4)];
    const std::uint32_t seed = 220 + static_cast<std::uint32_t>(i);
    const bool fan = i % 3 == 0;
    wrapped(c, x, h, [&](float at) {
      if (fan)
        drawFanCoral(c, {at, reef(at) + 10}, h * 0.45f, body, lit(body, -0.3f));
      else
        drawBranchCoral(c, {at, reef(at) + 10}, h, body, lit(body, 0.3f), seed);
    });
  }
  fill(c, groundBelow(reef), groundShade(1290, rock, hex(0x1a2448)));
  for (int i = 0; i < 10; ++i) {
    const float x = rng.range(0, kSceneW), r = rng.range(20, 38);
    wrapped(c, x, r + 2, [&](float at) {
      const Vec2 p{at, reef(at) + 6};
      const Shape brain =
          intersect(circle(p, r), halfPlaneBelow(p.y + r * 0.2f, circle(p, r).bounds));
      fill(c, brain, hex(0x8a6aa0));
      fill(c, outlineOf(circle(p, r * 0.6f), 2), hex(0x6a4a80));
      fill(c, outlineOf(circle(p, r * 0.3f), 2), hex(0x6a4a80));
    });
  }
  for (int i = 0; i < 8; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(60, 120);
    wrapped(c, x, w, [&](float at) {
      fill(c, intersect(groundBelow(reef), ellipse({at, reef(at) + 14}, w * 0.5f, 12)), rockLit);
    });
  }
  writeTilingLayer(out, art);
}

// The sandy floor in front: sea grass, shells and starfish, nothing lit.
void drawSeaFloor(ArtWriter& out) {
  Artwork art = backdrop(22);
  Canvas& c = art.frame(0);
  const Ridge sand{1460, {{2, 16, 0.9f}, {5, 8, 2.3f}}, 3, 40, 221};
  Rng rng(222);
  for (int i = 0; i < 40; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(40, 110), bend = rng.range(-20, 20);
    wrapped(c, x, 30, [&](float at) {
      const Vec2 foot{at, sand(at) + 8};
      // The middle point takes only 0.3 of the bend, so the blade curves more towards its tip:
      // bend 20 and height 100 pass through (6, -50) and (20, -100).
      fill(c, polyline({foot, foot + Vec2{bend * 0.3f, -h * 0.5f}, foot + Vec2{bend, -h}}, 4),
           hex(0x2a7a5a));
    });
  }
  fill(c, groundBelow(sand), groundShade(1440, hex(0xc8a86a), hex(0x7a6040)));
  fill(c, intersect(groundBelow(sand), skyAbove([&](float x) { return sand(x) + 8; }, 1300)),
       hex(0xe0c488));
  for (int i = 0; i < 60; ++i) {
    const float x = rng.range(0, kSceneW), dy = rng.range(20, 160), r = rng.range(2, 5);
    wrapped(c, x, r + 1, [&](float at) { fill(c, circle({at, sand(at) + dy}, r), hex(0x9a7a4e)); });
  }
  for (int i = 0; i < 7; ++i) {
    const float x = rng.range(0, kSceneW), dy = rng.range(24, 120), size = rng.range(12, 18);
    const bool starfish = i % 2 == 0;
    // Drawn for shells too, though only starfish use it. Each read of the generator moves the
    // values that follow, so a new or skipped one rearranges the later pieces.
    const float turn = rng.range(0, 1);
    wrapped(c, x, size + 2, [&](float at) {
      const Vec2 p{at, sand(at) + dy};
      if (starfish) {
        fill(c, grown(star(p, size, size * 0.4f, 5, turn), 1.5f), hex(0xc8603a));
      } else {
        const Shape shell =
            intersect(circle(p, size), halfPlaneBelow(p.y - size, circle(p, size).bounds));
        // With a constant height, skyAbove is a flat cut that removes whatever lies more than 2
        // below the disc's centre.
        fill(c, intersect(shell, skyAbove([&](float) { return p.y + 2; }, p.y - size - 2)),
             hex(0xe8d0b8));
        // Ribs fan out at 36, 72, 108 and 144 degrees above the horizontal.
        for (int k = 0; k < 4; ++k)
          fill(c, intersect(shell, segment(p, p + polar(size, -kPi * (0.2f + 0.2f * k)), 1.5f)),
               hex(0xb89878));
      }
    });
  }
  writeTilingLayer(out, art);
}

}  // namespace art
