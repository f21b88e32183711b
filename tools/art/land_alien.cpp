/*
 * Paints three strange landscapes as layers that tile from left to right: crystal spires, a garden
 * of glowing plants and a field of boulders with shards. Each picture makes its random choices
 * from a fixed seed, draws its objects through a helper that repeats them across the side seam,
 * and collects glows on a separate halo canvas. The halo is blurred once with wrapping edges and
 * then laid over or under the picture. Where the ground is filled relative to these steps decides
 * what it hides.
 */
#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// A tall crystal: a six-sided prism with a pointed tip, lit on its left face.
void drawCrystal(Canvas& c, Vec2 foot, float height, float width, float lean, Rgba body, Rgba lit,
                 Rgba edge) {
  const Vec2 tip = foot + Vec2{lean, -height};
  const Vec2 up = normalised(tip - foot);
  // With y growing downwards, a crystal pointing straight up has up = (0, -1) and side = (1, 0),
  // so minus side is its left, the lit face.
  const Vec2 side{-up.y, up.x};
  const Vec2 shoulder = tip - up * (width * 1.1f);
  const Shape prism = polygon({foot - side * (width * 0.5f), shoulder - side * (width * 0.5f), tip,
                               shoulder + side * (width * 0.5f), foot + side * (width * 0.5f)});
  fill(c, prism, body);
  fill(c,
       polygon({foot - side * (width * 0.5f), shoulder - side * (width * 0.5f), tip,
                shoulder - side * (width * 0.05f), foot - side * (width * 0.05f)}),
       lit);
  fill(c, segment(foot - side * (width * 0.05f), shoulder - side * (width * 0.05f), 1.5f), edge);
  fill(c, segment(shoulder - side * (width * 0.05f), tip, 1.5f), edge);
}

}  // namespace

void drawCrystalSpires(ArtWriter& out) {
  Artwork art = backdrop(12);
  Canvas& c = art.frame(0);
  const Ridge rocks{1210, {{2, 26, 1.1f}, {5, 12, 0.2f}}, 10, 48, 131};
  Rng rng(132);
  Canvas halo = blankLike(c);
  struct Spire {
    float x, h, w, lean;
  };
  // The choices are stored because two passes need the same spires: one for the halo, one for the
  // crystals in front of it.
  std::vector<Spire> spires;
  for (int i = 0; i < 9; ++i)
    spires.push_back({kSceneW * (static_cast<float>(i) + rng.range(0.1f, 0.9f)) / 9.0f,
                      rng.range(220, 520), rng.range(34, 60), rng.range(-40, 40)});
  for (const Spire& s : spires)
    wrapped(c, s.x, s.w + 60, [&](float x) {
      fill(halo, segment({x, rocks(x)}, {x + s.lean, rocks(x) - s.h}, s.w * 1.6f),
           hex(0x9a6bff, 0.35f));
    });
  blur(halo, 22, Edges::kWrap);
  // The glow goes down before the crystals, so it surrounds them without washing out their faces.
  c.draw(halo);
  for (const Spire& s : spires)
    wrapped(c, s.x, s.w + 60, [&](float x) {
      drawCrystal(c, {x, rocks(x) + 20}, s.h, s.w, s.lean, hex(0x3a2a7a), hex(0x6a4ab8),
                  hex(0xb89aff, 0.8f));
      for (int k = 0; k < 2; ++k) {
        // Two small crystals flank the spire and lean away from it: at width 50 they stand 35 to
        // either side and lean 21 further out.
        const float dx = (k == 0 ? -1.0f : 1.0f) * s.w * 0.7f;
        drawCrystal(c, {x + dx, rocks(x + dx) + 14}, s.h * 0.35f, s.w * 0.45f, dx * 0.6f,
                    hex(0x3a2a7a), hex(0x6a4ab8), hex(0xb89aff, 0.8f));
      }
    });
  // Filled last, so the ground buries the feet that were set below the ridge line.
  fill(c, groundBelow(rocks), groundShade(1150, hex(0x2a1a52), hex(0x1a0f38)));
  writeTilingLayer(out, art);
}

namespace {

constexpr Rgba kStem = hex(0x123a44), kStemLit = hex(0x1f5a62);

struct Mushroom {
  float height, capWidth, bend;
  Rgba cap, capLit;
};

// A mushroom tree: a curved stalk and a wide spotted cap glowing underneath.
void drawMushroom(Canvas& c, Canvas& halo, Vec2 foot, const Mushroom& m) {
  const float w = m.capWidth;
  const Vec2 top = foot + Vec2{m.bend, -m.height};
  // Half the height but only a fifth of the bend makes the stalk rise steeply, then curve. A bend
  // of 40 and a height of 200 put the knee at (8, -100) and the top at (40, -200).
  const Vec2 knee = foot + Vec2{m.bend * 0.2f, -m.height * 0.5f};
  fill(c, polyline({foot, knee, top}, w * 0.12f), kStem);
  fill(c, polyline({foot + Vec2{-w * 0.03f, 0}, knee + Vec2{-w * 0.03f, 0}, top}, w * 0.04f),
       kStemLit);
  // Cutting a lower ellipse out hollows the underside. At cap width 100 the middle runs from 30
  // above the top point to 8 below it, with the rim hanging lower.
  const Shape cap = subtract(ellipse(top, w * 0.5f, w * 0.3f),
                             ellipse(top + Vec2{0, w * 0.28f}, w * 0.46f, w * 0.2f));
  fillTwoTone(c, cap, top.x - w * 0.1f, m.cap, m.capLit);
  for (int s = 0; s < 4; ++s) {
    // The spots sit at -1.5, -0.5, 0.5 and 1.5 steps from the middle, and the outer two lie lower
    // to follow the dome.
    const float k = static_cast<float>(s) - 1.5f;
    fill(c, circle(top + Vec2{k * w * 0.2f, -w * 0.12f + std::abs(k) * w * 0.05f}, w * 0.04f),
         hex(0xffd0f8, 0.7f));
  }
  fill(halo, ellipse(top + Vec2{0, w * 0.05f}, w * 0.45f, w * 0.12f), withAlpha(m.capLit, 0.55f));
}

// A curling stalk ending in a glowing bulb.
void drawBulbStalk(Canvas& c, Canvas& halo, Vec2 foot, float height, float curl, Rgba bulb) {
  std::vector<Vec2> path;
  for (int k = 0; k <= 10; ++k) {
    const float t = static_cast<float>(k) / 10.0f;
    // The sideways swing peaks near t = 0.71 and then turns back: with curl 1 it reaches 40 and
    // ends at about 32.
    path.push_back(foot + Vec2{curl * 40.0f * std::sin(t * 2.2f), -height * t});
  }
  fill(c, polyline(path, 5), kStem);
  fill(halo, circle(path.back(), 16), withAlpha(bulb, 0.6f));
  fill(c, circle(path.back(), 7), bulb);
  fill(c, circle(path.back() + Vec2{-2, -2}, 2.5f), hex(0xffffff, 0.8f));
}

}  // namespace

void drawAlienGarden(ArtWriter& out) {
  Artwork art = backdrop(13);
  Canvas& c = art.frame(0);
  const Ridge soil{1300, {{3, 18, 0.7f}, {1, 20, 2.6f}}, 6, 32, 141};
  Rng rng(142);
  Canvas halo = blankLike(c);
  for (int i = 0; i < 6; ++i) {
    const float x = kSceneW * (static_cast<float>(i) + rng.range(0.1f, 0.8f)) / 6.0f;
    const bool pink = i % 2 == 0;
    Mushroom m{rng.range(160, 320), rng.range(90, 170), rng.range(-40, 40),
               pink ? hex(0x6a1f6e) : hex(0x1f5a7a), pink ? hex(0x9a3a98) : hex(0x2f86a0)};
    wrapped(c, x, m.capWidth, [&](float at) { drawMushroom(c, halo, {at, soil(at) + 10}, m); });
  }
  const Rgba bulbs[3] = {hex(0x7affd8), hex(0xff7ae0), hex(0xffe07a)};
  for (int i = 0; i < 14; ++i) {
    const float x = rng.range(0, kSceneW), h = rng.range(80, 200), curl = rng.range(-1, 1);
    wrapped(c, x, 60, [&](float at) {
      drawBulbStalk(c, halo, {at, soil(at) + 8}, h, curl, bulbs[i % 3]);
    });
  }
  blur(halo, 10, Edges::kWrap);
  // The halos slide behind the plants, and the ground filled next covers whatever falls below the
  // soil line.
  underlay(c, halo);
  fill(c, groundBelow(soil), groundShade(1260, hex(0x10323a), hex(0x081a22)));
  writeTilingLayer(out, art);
}

namespace {

// A boulder: a rough dome of `corners` points, lit on its left.
void drawBoulder(Canvas& c, const std::vector<Vec2>& dome, Vec2 foot, float width) {
  std::vector<Vec2> placed;
  for (Vec2 p : dome) placed.push_back(foot + p);
  // The dome runs from left over the top to the right, so the bottom corners must follow as right,
  // then left, or the outline would cross itself.
  placed.push_back(foot + Vec2{width * 0.5f, 30});
  placed.push_back(foot + Vec2{-width * 0.5f, 30});
  fillTwoTone(c, grown(polygon(placed), 4), foot.x - width * 0.1f, hex(0x1a1030), hex(0x2e2250));
}

// A few glowing crystal shards sprouting from one spot.
void drawCrystalCluster(Canvas& c, Canvas& halo, Vec2 foot, Rgba colour) {
  fill(halo, circle(foot - Vec2{0, 20}, 34), withAlpha(colour, 0.5f));
  for (int k = 0; k < 4; ++k) {
    const float dx = (static_cast<float>(k) - 1.5f) * 9;
    // The cosine varies the shards without random numbers: heights come to about 42, 22, 7 and 31.
    const float h = 24 + 18 * std::cos(static_cast<float>(k) * 1.7f);
    const Vec2 base = foot + Vec2{dx, 0};
    const Vec2 tip = base + Vec2{dx * 0.6f, -h};
    // This is square to the shard's direction (dx * 0.6, -h), scaled to half the base width.
    const Vec2 side = normalised(Vec2{h, dx * 0.6f}) * 4.5f;
    fill(c,
         polygon({base - side, tip - side * 0.3f - normalised(tip - base) * 3, tip,
                  tip + side * 0.3f, base + side}),
         lit(colour, 0.15f));
    fill(c, polygon({base - side, tip - side * 0.3f, tip, base}), lit(colour, 0.6f));
  }
}

}  // namespace

void drawGlowRocks(ArtWriter& out) {
  Artwork art = backdrop(14);
  Canvas& c = art.frame(0);
  const Ridge floorLine{1450, {{2, 16, 0.4f}, {7, 6, 1.3f}}, 4, 48, 151};
  Rng rng(152);
  Canvas halo = blankLike(c);
  for (int i = 0; i < 9; ++i) {
    const float x = kSceneW * (static_cast<float>(i) + rng.range(0, 0.6f)) / 9.0f;
    const float w = i % 3 == 0 ? rng.range(160, 220) : rng.range(80, 130);
    const float h = w * rng.range(0.5f, 0.8f);
    std::vector<Vec2> dome;
    for (int k = 0; k < 7; ++k) {
      // The angle runs from pi to two pi, where the sine is negative and so points up the screen:
      // k = 0 is the left foot, 3 the crown, 6 the right foot.
      const float a = kPi + kPi * static_cast<float>(k) / 6.0f;
      // The jitter is drawn here, outside the repeat across the seam, so both copies of a boulder
      // have the same outline.
      dome.push_back(Vec2{std::cos(a) * w * 0.5f, std::sin(a) * h} * rng.range(0.8f, 1.05f));
    }
    wrapped(c, x, w, [&](float at) { drawBoulder(c, dome, {at, floorLine(at) + 20}, w); });
  }
  fill(c, groundBelow(floorLine), groundShade(1420, hex(0x1e1236), hex(0x0c0618)));
  // The shards come after the ground because they stand on it, a little below the ridge line,
  // while the boulders before it are sunk into it.
  for (int i = 0; i < 7; ++i) {
    const float x = rng.range(0, kSceneW), depth = rng.range(4, 40);
    const Rgba colour = i % 2 == 0 ? hex(0x3fe0ff) : hex(0xff4fd8);
    wrapped(c, x, 60, [&](float at) {
      drawCrystalCluster(c, halo, {at, floorLine(at) + depth}, colour);
    });
  }
  for (int i = 0; i < 40; ++i) {
    const Vec2 at{rng.range(0, kSceneW), rng.range(1470, 1590)};
    const float r = rng.range(1.2f, 2.4f);
    wrapped(c, at.x, 4, [&](float x) { fill(c, circle({x, at.y}, r), hex(0x7affd8, 0.7f)); });
  }
  blur(halo, 12, Edges::kWrap);
  underlay(c, halo);
  writeTilingLayer(out, art);
}

}  // namespace art
