/*
 * Paints two castle layers: a distant keep on a crag and a nearer curtain wall with round towers
 * and a gate. Shapes are joined into one silhouette, filled with a base colour, then tinted by
 * intersecting that silhouette with upright strips, light on the left and dark on the right. The
 * helpers for teeth, towers and windows hold no state, and what covers what depends only on the
 * order of the fills.
 */
#include "backgrounds.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// The paler set suits the hazy keep and the darker set the near wall. Light and shade within a set
// should stay either side of its stone colour.
constexpr Rgba kFarStone = hex(0x3a3a6e), kFarLit = hex(0x5a5a92), kFarShade = hex(0x2a2a58);
constexpr Rgba kWallStone = hex(0x262a52), kWallLit = hex(0x3a4078), kWallShade = hex(0x181a3a);

// Teeth along the top of a wall from `left` to `right`.
Shape battlements(float left, float right, float top, float tooth, float gap) {
  std::vector<Shape> teeth;
  // Only whole teeth are placed, with half a unit of slack for rounding. From 396 to 564 with
  // tooth 14 and gap 10 there are seven, the last ending at 554. They reach 1 below the top so
  // that no seam shows against the wall.
  for (float x = left; x + tooth <= right + 0.5f; x += tooth + gap)
    teeth.push_back(roundedRect({x, top - tooth * 0.8f, x + tooth, top + 1}, 0));
  return unite(std::move(teeth));
}

// A square tower with battlements and a pointed roof when `roof` is set.
Shape tower(float centre, float top, float bottom, float half, bool roof) {
  Shape body =
      unite(roundedRect({centre - half, top, centre + half, bottom}, 0),
            battlements(centre - half - 3, centre + half + 3, top, half * 0.4f, half * 0.3f));
  if (!roof) return body;
  return unite(body, polygon({{centre - half - 6, top - half * 0.3f},
                              {centre, top - half * 2.6f},
                              {centre + half + 6, top - half * 0.3f}}));
}

void windowsDown(Canvas& c, float x, float top, float bottom, Rgba colour) {
  // The bottom limits where a window starts, not where it ends: from 0 to 100 there are windows at
  // 0 and 70, the last reaching 84.
  for (float y = top; y < bottom; y += 70)
    fill(c, roundedRect({x - 3, y, x + 3, y + 14}, 3), colour);
}

}  // namespace

// The keep itself on a far crag, lit windows and banners, in the haze.
void drawFarKeep(ArtWriter& out) {
  Artwork art = backdrop(17);
  Canvas& c = art.frame(0);
  const Ridge crags{1150, {{1, 90, 2.6f}, {3, 40, 0.4f}, {7, 14, 1.1f}}, 12, 48, 171};
  const auto crag = [&](float x) -> float {
    const float d = wrapDistance(x, 480) / 150;
    // Raises a smooth mound of 120 under the keep, falling to about 44 at 150 units away. Wrapped
    // distance keeps it continuous over the seam.
    return crags(x) - 120 * std::exp(-d * d);
  };
  const float foot = crag(480) + 10;
  std::vector<Shape> keep{
      roundedRect({400, foot - 230, 560, foot + 40}, 0), battlements(396, 564, foot - 230, 14, 10),
      tower(390, foot - 330, foot + 40, 26, true), tower(570, foot - 300, foot + 40, 24, true),
      tower(480, foot - 400, foot - 220, 30, true)};
  const Shape castle = unite(std::move(keep));
  fill(c, castle, kFarStone);
  fill(c, intersect(castle, roundedRect({300, 0, 470, kSceneBottom}, 0)), kFarLit);
  fill(c, intersect(castle, roundedRect({540, 0, 620, kSceneBottom}, 0)), kFarShade);
  for (float x : {440.0f, 520.0f}) windowsDown(c, x, foot - 200, foot - 60, hex(0xffd890, 0.8f));
  windowsDown(c, 480, foot - 370, foot - 300, hex(0xffd890, 0.8f));
  // These heights are the roof tips worked out by hand: a tower's tip is 2.6 half-widths above its
  // top, so 330 + 2.6 * 26 gives about 398. Change a tower and its flag must follow.
  for (auto [x, top] : {std::pair{390.0f, foot - 398}, std::pair{480.0f, foot - 478},
                        std::pair{570.0f, foot - 362}}) {
    fill(c, segment({x, top}, {x, top - 40}, 2), kFarShade);
    fill(c, polygon({{x + 1, top - 40}, {x + 24, top - 33}, {x + 1, top - 26}}), hex(0x8a5ab8));
  }
  fill(c, groundBelow(crag), groundShade(900, kFarStone, hex(0x2a2a58)));
  Rng rng(172);
  for (int i = 0; i < 12; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(30, 80);
    wrapped(c, x, w, [&](float at) {
      fill(c,
           polygon({{at - w * 0.5f, crag(at) + 30},
                    {at - w * 0.1f, crag(at) - 10},
                    {at + w * 0.5f, crag(at) + 40}}),
           kFarLit);
    });
  }
  writeTilingLayer(out, art);
}

// The curtain wall of the keep, with round towers, across the whole width.
void drawCastleWall(ArtWriter& out) {
  Artwork art = backdrop(18);
  Canvas& c = art.frame(0);
  const float top = 1270;
  // The wall overshoots the tile on both sides so that its end edges fall outside the picture.
  Shape wall = unite(roundedRect({-10, top, kSceneW + 10, kSceneBottom + 1}, 0),
                     battlements(-6, kSceneW + 6, top, 22, 18));
  fill(c, wall, kWallStone);
  // Courses of stone.
  Rng rng(181);
  // Each course starts at a fresh offset, so the joints do not line up from row to row.
  for (float y = top + 30; y < kSceneBottom; y += 34)
    for (float x = rng.range(0, 60); x < kSceneW; x += rng.range(70, 130)) {
      const float w = rng.range(40, 80);
      wrapped(c, x, w + 1, [&](float at) {
        fill(c, roundedRect({at, y, at + w, y + 3}, 1), kWallShade);
      });
    }
  for (float x : {160.0f, 640.0f}) {
    wrapped(c, x, 90, [&](float at) {
      const Shape body = unite(roundedRect({at - 58, top - 180, at + 58, kSceneBottom + 1}, 0),
                               battlements(at - 62, at + 62, top - 180, 16, 10));
      fill(c, body, kWallStone);
      fill(c, intersect(body, roundedRect({at - 70, 0, at - 20, kSceneBottom + 1}, 0)), kWallLit);
      fill(c, intersect(body, roundedRect({at + 30, 0, at + 70, kSceneBottom + 1}, 0)), kWallShade);
      fill(c, polygon({{at - 70, top - 196}, {at, top - 330}, {at + 70, top - 196}}),
           hex(0x3a2a66));
      fill(c, polygon({{at - 70, top - 196}, {at, top - 330}, {at - 10, top - 196}}),
           hex(0x5a4088));
      // With top at 1270 the slits start at 1130, 1220, 1310 and 1400.
      for (float y = top - 140; y < top + 160; y += 90)
        fill(c, roundedRect({at - 4, y, at + 4, y + 26}, 2), hex(0x0c0e22));
    });
  }
  // A gate between the towers.
  wrapped(c, 400, 60, [&](float at) {
    // The circle's radius equals the gate's half-width, so the curve meets the sides smoothly and
    // the opening peaks 36 below the wall top.
    const Shape arch = unite(roundedRect({at - 44, top + 80, at + 44, kSceneBottom + 1}, 0),
                             circle({at, top + 80}, 44));
    fill(c, arch, hex(0x0c0e22));
    // Seven bars, 12 apart, are cut to the arch so that the outer ones end lower under the curve.
    for (float x = at - 36; x <= at + 36; x += 12)
      fill(c, intersect(arch, roundedRect({x, top, x + 3, kSceneBottom}, 0)), hex(0x3a3e6a));
  });
  fill(c, roundedRect({-10, top, kSceneW + 10, top + 4}, 0), kWallLit);
  writeTilingLayer(out, art);
}

}  // namespace art
