/*
 * Paints four landscape layers: hazy mountains, a pine forest with a lookout tower, a flowering
 * meadow and a reedy lake shore. Each function fills a canvas from back to front and writes it as
 * a tiling layer, so the order of the fills decides what hides what. Ground lines are functions of
 * x, and the same function both fills the ground and places the things standing on it. Random
 * values are drawn outside the wrapped callbacks, which keeps the copies of a shape identical at
 * both edges of the tile.
 */
#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// Peaks of a mountain range: the ridge is the highest of the peaks' slopes.
struct Peak {
  float x, top, halfWidth;
};

// Y grows downwards, so the minimum picks the highest slope at x, and where no peak reaches the
// result stays at base. With top 760, base 1180 and x halfway down a flank, t is 0.5, pow gives
// about 0.536 and y is about 985. The power below 1 makes flanks steepest near the summit.
float rangeHeight(const std::vector<Peak>& peaks, float base, float x, std::uint32_t seed) {
  float y = base;
  for (const Peak& p : peaks) {
    const float t = wrapDistance(x, p.x) / p.halfWidth;
    if (t < 1) y = std::min(y, mixf(p.top, base, std::pow(t, 0.9f)));
  }
  // One scene width covers 48 noise cells, matching the period in the last argument, so the rough
  // edge meets itself at the seam. Change the two together.
  return y + 9.0f * fractal2({x / kSceneW * 48.0f, 0.5f}, 3, seed, 48);
}

// Gives each peak its own slot of the width, so they spread out without looking regular. With
// count 5, the peak at i = 2 falls between 0.42 and 0.58 of the width. Here top is the highest a
// peak can be, as spread only lowers it.
std::vector<Peak> peaksOf(int count, float top, float spread, float width, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<Peak> peaks;
  for (int i = 0; i < count; ++i)
    peaks.push_back(
        {kSceneW * (static_cast<float>(i) + rng.range(0.1f, 0.9f)) / static_cast<float>(count),
         top + rng.range(0, spread), width * rng.range(0.8f, 1.25f)});
  return peaks;
}

void drawRange(Canvas& c, const std::vector<Peak>& peaks, float base, std::uint32_t seed, Ramp body,
               Rgba shade, Rgba snow) {
  // Captures copies, so the function stays valid even if a shape keeps it beyond this call.
  const auto height = [peaks, base, seed](float x) { return rangeHeight(peaks, base, x, seed); };
  const Shape range = groundBelow(height);
  fill(c, range, vertical(base - 300, base + 300, std::move(body)));
  // Each peak's right-hand face turned away from the light.
  for (const Peak& p : peaks) {
    wrapped(c, p.x, p.halfWidth + 200, [&](float x) {
      // A loose polygon with a kinked left edge, leaning 30 past the summit line partway down and
      // then back to the right. The intersection below trims the rest to the mountain's outline.
      const Shape face = polygon({{x, p.top - 20},
                                  {x + p.halfWidth, p.top - 20},
                                  {x + p.halfWidth, base + 400},
                                  {x + 60, base + 400},
                                  {x - 30, p.top + (base - p.top) * 0.55f}});
      fill(c, intersect(range, face), shade);
    });
    if (snow.a > 0 && base - p.top > 260) {
      wrapped(c, p.x, p.halfWidth, [&](float x) {
        const float line = p.top + (base - p.top) * 0.2f;
        const Shape cap = skyAbove(
            [x, line, seed](float u) {
              return line + 10.0f * std::sin((u - x) * 0.12f) + 6.0f * noise1(u * 0.05f, seed + 9);
            },
            p.top - 30);
        fill(c,
             intersect(intersect(range, cap),
                       roundedRect({x - p.halfWidth, 0, x + p.halfWidth, 1600}, 0)),
             snow);
      });
    }
  }
}

}  // namespace

// Bare, hazy ridges: the same far range stands behind meadows, deserts,
// sunset lakes and alien gardens, so it carries no snow.
void drawFarMountains(ArtWriter& out) {
  Artwork art = backdrop(2);
  Canvas& c = art.frame(0);
  // The paler range goes first, and the darker one, with more but lower and narrower peaks, covers
  // its foot.
  drawRange(c, peaksOf(5, 760, 120, 230, 21), 1180, 31, {{0, hex(0x6a78ae)}, {1, hex(0x8d98c8)}},
            hex(0x4e5b92, 0.8f), kClear);
  drawRange(c, peaksOf(7, 930, 90, 170, 22), 1260, 32, {{0, hex(0x4b5890)}, {1, hex(0x6f7cb0)}},
            hex(0x38447a, 0.8f), kClear);
  writeTilingLayer(out, art);
}

void drawPineForest(ArtWriter& out) {
  Artwork art = backdrop(3);
  Canvas& c = art.frame(0);
  const Ridge backHill{1130, {{2, 30, 0.4f}, {3, 18, 1.9f}}, 6, 24, 41};
  const Ridge frontHill{1230, {{1, 26, 2.2f}, {4, 14, 0.3f}}, 6, 24, 42};
  // Holds a reference to its hill, so both ridges must be declared before the rows and outlive
  // them.
  struct Row {
    const Ridge& hill;
    int trees;
    float minH, maxH;
    Rgba body, lit;
    std::uint32_t seed;
  };
  for (const Row& row : {Row{backHill, 26, 90, 170, hex(0x2f5e62), hex(0x3f7a72), 51},
                         Row{frontHill, 20, 130, 230, hex(0x1d4144), hex(0x2b5c56), 52}}) {
    fill(c, groundBelow(row.hill), row.body);
    Rng rng(row.seed);
    for (int i = 0; i < row.trees; ++i) {
      const float x =
          kSceneW * (static_cast<float>(i) + rng.range(0.0f, 0.8f)) / static_cast<float>(row.trees);
      const float h = rng.range(row.minH, row.maxH), w = h * rng.range(0.42f, 0.52f);
      wrapped(c, x, w, [&](float at) {
        // The foot sits 12 inside a hill already filled with the same body colour, so trunk and
        // ground merge without an edge.
        const Vec2 foot{at, row.hill(at) + 12};
        fill(c, pineTree(foot, h, w), row.body);
        fill(c, pineTree(foot, h, w, true), row.lit);
      });
    }
  }
  // A lookout tower rising from the far trees.
  const float tx = 690, ty = backHill(690) + 10;
  const Shape tower = unite({roundedRect({tx - 22, ty - 260, tx + 22, ty}, 2),
                             polygon({{tx - 34, ty - 258}, {tx + 34, ty - 258}, {tx, ty - 330}}),
                             roundedRect({tx - 30, ty - 270, tx + 30, ty - 252}, 2)});
  fillTwoTone(c, tower, tx, hex(0x284b55), hex(0x3b6a70));
  // An unlit window: the forest stands in day, dusk and night worlds alike.
  fill(c, roundedRect({tx - 6, ty - 230, tx + 6, ty - 208}, 5), hex(0x1a3238));
  fill(c, segment({tx, ty - 330}, {tx, ty - 360}, 2.5f), hex(0x284b55));
  fill(c, polygon({{tx + 1, ty - 360}, {tx + 26, ty - 352}, {tx + 1, ty - 344}}), hex(0xe8503a));
  writeTilingLayer(out, art);
}

namespace {

// Bushes along the field's edge, bigger clumps every so often.
void drawBushLine(Canvas& c, const Ridge& field, Rng& rng) {
  for (int i = 0; i < 11; ++i) {
    const float x = kSceneW * (static_cast<float>(i) + rng.range(0, 0.7f)) / 11.0f;
    // Every third bush is a big one: i = 0, 3, 6 and 9.
    const float r = i % 3 == 0 ? rng.range(60, 85) : rng.range(30, 50);
    wrapped(c, x, r * 1.2f, [&](float at) {
      const Shape bush =
          bushCrown({at, field(at) - r * 0.35f}, r, 70 + static_cast<std::uint32_t>(i));
      fillTwoTone(c, bush, at - r * 0.1f, hex(0x173d26), hex(0x24573a));
    });
  }
}

// The caller passes the colour it gave the top of the field, so the blades read as a ragged edge
// of the ground.
void drawGrassFringe(Canvas& c, const Ridge& field, Rng& rng, Rgba colour) {
  for (int i = 0; i < 140; ++i) {
    const float x = rng.range(0, kSceneW);
    const float h = rng.range(10, 26), lean = rng.range(-6, 6);
    wrapped(c, x, 10, [&](float at) {
      const float y = field(at) + 3;
      fill(c, polygon({{at - 3, y}, {at + lean, y - h}, {at + 3, y}}), colour);
    });
  }
}

// Flowers lie 14 to 130 below the crest, so the field must be filled first or it would cover them.
void scatterFlowers(Canvas& c, const Ridge& field, Rng& rng) {
  const Rgba petals[3] = {hex(0xff8ab8), hex(0xffe07a), hex(0xffffff)};
  for (int i = 0; i < 36; ++i) {
    const float x = rng.range(0, kSceneW), dy = rng.range(14, 130);
    wrapped(c, x, 6, [&](float at) {
      const Vec2 p{at, field(at) + dy};
      fill(c, circle(p, 3.2f), withAlpha(petals[i % 3], 0.85f));
      fill(c, circle(p, 1.2f), hex(0xffc030));
    });
  }
}

}  // namespace

void drawMeadow(ArtWriter& out) {
  Artwork art = backdrop(4);
  Canvas& c = art.frame(0);
  const Ridge field{1420, {{2, 22, 0.9f}, {5, 10, 2.1f}}, 5, 40, 61};
  // One generator passes by reference through the bushes, grass, flowers and stones. Reordering
  // the calls, or drawing one more number in a helper, changes everything after it.
  Rng rng(62);
  drawBushLine(c, field, rng);
  const Rgba grass = hex(0x1d4a2a);
  fill(c, groundBelow(field), groundShade(1380, grass, hex(0x0f2a18)));
  drawGrassFringe(c, field, rng, grass);
  scatterFlowers(c, field, rng);
  for (int i = 0; i < 5; ++i) {
    const float x = rng.range(0, kSceneW), w = rng.range(40, 70), depth = rng.range(40, 120);
    wrapped(c, x, w, [&](float at) {
      fillTwoTone(c, stoneShape({at, field(at) + depth}, w), at - w * 0.05f, hex(0x2f3d3a),
                  hex(0x55665f));
    });
  }
  writeTilingLayer(out, art);
}

void drawLakeShore(ArtWriter& out) {
  Artwork art = backdrop(6);
  Canvas& c = art.frame(0);
  const Ridge shore{1440, {{3, 14, 0.5f}, {1, 18, 2.0f}}, 4, 40, 81};
  // A strip of still water catching the sunset.
  fill(c, roundedRect({0, 1395, kSceneW, kSceneBottom}, 0),
       vertical(1395, 1470, {{0, hex(0x9a94d0, 0.55f)}, {1, hex(0x2a2a62, 0.8f)}}));
  Rng rng(82);
  // Glints are scattered over the full width and the shore is filled afterwards, hiding those that
  // fall on land.
  for (int i = 0; i < 14; ++i) {
    const float y = rng.range(1400, 1440), x = rng.range(0, kSceneW), w = rng.range(40, 140);
    wrapped(c, x, w, [&](float at) {
      fill(c, roundedRect({at - w * 0.5f, y, at + w * 0.5f, y + 2.5f}, 1.2f), hex(0xe0e4fa, 0.5f));
    });
  }
  fill(c, groundBelow(shore), groundShade(1420, hex(0x1e1e44), hex(0x0e0e26)));
  // Reeds and bulrushes.
  for (int i = 0; i < 60; ++i) {
    const float x = rng.range(0, kSceneW);
    const float h = rng.range(60, 190), bend = rng.range(-18, 18);
    const bool rush = rng.uniform() < 0.35f;
    wrapped(c, x, 30, [&](float at) {
      const Vec2 foot{at, shore(at) + 6};
      const Vec2 tip = foot + Vec2{bend, -h};
      // At 0.55 of the height the stem has made only 0.3 of its bend, so it curves mostly near the
      // tip. A bend of 18 puts the middle 5.4 across.
      const Vec2 mid = foot + Vec2{bend * 0.3f, -h * 0.55f};
      fill(c, polyline({foot, mid, tip}, 3.2f), hex(0x12142e));
      if (rush)
        fill(c, segment(tip + Vec2{-bend * 0.05f, 14}, tip + Vec2{0, 34}, 8), hex(0x2a2448));
      else
        fill(c,
             polygon({foot + Vec2{-4, 0}, mid + Vec2{bend * 0.4f, -h * 0.1f}, foot + Vec2{5, 0}}),
             hex(0x12142e));
    });
  }
  // Fireflies over the water.
  std::vector<Vec2> flies;
  for (int i = 0; i < 22; ++i) flies.push_back({rng.range(0, kSceneW), rng.range(1250, 1480)});
  // The glow gets its own canvas so that the blur leaves the scenery sharp. It wraps at the edges
  // so that light near one side carries over to the other. The small cores are painted after the
  // halo is laid down and stay crisp, which is why the positions are stored and walked twice.
  Canvas halo = blankLike(c);
  for (Vec2 at : flies)
    wrapped(c, at.x, 12, [&](float x) { fill(halo, circle({x, at.y}, 6), hex(0xffe07a, 0.5f)); });
  blur(halo, 5, Edges::kWrap);
  c.draw(halo);
  for (Vec2 at : flies)
    wrapped(c, at.x, 3, [&](float x) { fill(c, circle({x, at.y}, 1.8f), hex(0xfff6c0)); });
  writeTilingLayer(out, art);
}

}  // namespace art
