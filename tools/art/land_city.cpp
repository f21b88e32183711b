#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

struct Building {
  float left, width, top;
};

// Buildings side by side across the whole width, so the row tiles.
std::vector<Building> skylineOf(float minW, float maxW, float lowTop, float highTop, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<Building> row;
  float x = 0;
  while (x < kSceneW - minW) {
    float w = rng.range(minW, maxW);
    if (x + w > kSceneW - minW) w = kSceneW - x;
    row.push_back({x, w, rng.range(highTop, lowTop)});
    x += w;
  }
  return row;
}

// A roof ornament: 0 flat, 1 spire, 2 stepped crown, 3 antenna, 4 water tower.
Shape roofOf(const Building& b, int kind, float unit) {
  const float cx = b.left + b.width * 0.5f;
  switch (kind) {
    case 1:
      return polygon({{cx - b.width * 0.22f, b.top + 1}, {cx, b.top - b.width * 0.9f},
                      {cx + b.width * 0.22f, b.top + 1}});
    case 2:
      return unite(roundedRect({b.left + b.width * 0.12f, b.top - unit * 3, b.left + b.width * 0.88f, b.top + 1}, 0),
                   roundedRect({b.left + b.width * 0.28f, b.top - unit * 6, b.left + b.width * 0.72f, b.top + 1}, 0));
    case 3:
      return unite(segment({cx, b.top}, {cx, b.top - unit * 10}, unit * 0.5f),
                   roundedRect({cx - unit * 2, b.top - unit * 2, cx + unit * 2, b.top + 1}, 0));
    case 4:
      return unite({roundedRect({cx - unit * 3, b.top - unit * 7, cx + unit * 3, b.top - unit * 3}, unit),
                    polygon({{cx - unit * 3.4f, b.top - unit * 7}, {cx, b.top - unit * 9},
                             {cx + unit * 3.4f, b.top - unit * 7}}),
                    segment({cx - unit * 2.5f, b.top - unit * 3}, {cx - unit * 2.5f, b.top}, unit * 0.6f),
                    segment({cx + unit * 2.5f, b.top - unit * 3}, {cx + unit * 2.5f, b.top}, unit * 0.6f)});
    default:
      return roundedRect({b.left + 2, b.top - unit, b.left + b.width - 2, b.top + 1}, 0);
  }
}

void drawWindows(Canvas& c, const Building& b, float size, float gap, float litShare,
                 std::vector<Rgba> colours, std::uint32_t seed) {
  Rng rng(seed);
  const float margin = gap * 1.2f;
  const int columns = std::max(1, static_cast<int>((b.width - margin * 2 + gap) / (size + gap)));
  const float used = static_cast<float>(columns) * (size + gap) - gap;
  const float x0 = b.left + (b.width - used) * 0.5f;
  for (float y = b.top + margin; y < kSceneH - size; y += size * 1.5f + gap) {
    for (int i = 0; i < columns; ++i) {
      if (rng.uniform() > litShare) continue;
      const float x = x0 + static_cast<float>(i) * (size + gap);
      const Rgba colour = colours[static_cast<std::size_t>(rng.below(static_cast<int>(colours.size())))];
      fill(c, roundedRect({x, y, x + size, y + size * 1.5f}, 0.5f), colour);
    }
  }
}

void drawBeacon(Canvas& c, Canvas& halo, Vec2 at) {
  fill(halo, circle(at, 7), hex(0xff3a3a, 0.6f));
  fill(c, circle(at, 2.2f), hex(0xffb0a0));
}

}  // namespace

void drawFarSkyline(ArtWriter& out) {
  Artwork art = backdrop(8);
  Canvas& c = art.frame(0);
  Canvas halo = blankLike(c);
  Rng rng(101);
  const Rgba body = hex(0x34437a);
  for (const Building& b : skylineOf(34, 80, 1130, 880, 102)) {
    const int kind = rng.below(6);
    fill(c, unite(roundedRect({b.left, b.top, b.left + b.width + 0.5f, kSceneH}, 0), roofOf(b, kind, 4)),
         vertical(800, 1400, {{0, body}, {1, hex(0x4a5a92)}}));
    drawWindows(c, b, 3, 5, 0.12f, {hex(0xffd890, 0.55f), hex(0xbfe6ff, 0.4f)}, rng.next());
    if (kind == 3) drawBeacon(c, halo, {b.left + b.width * 0.5f, b.top - 40});
  }
  blur(halo, 4, Edges::kWrap);
  c.draw(halo);
  writeTilingLayer(out, art);
}

void drawTowerBlocks(ArtWriter& out) {
  Artwork art = backdrop(9);
  Canvas& c = art.frame(0);
  Canvas halo = blankLike(c);
  Rng rng(111);
  for (const Building& b : skylineOf(70, 150, 1180, 860, 112)) {
    const int kind = rng.below(5);
    const float shadeW = b.width * 0.3f;
    const Shape block = unite(roundedRect({b.left + 3, b.top, b.left + b.width - 3, kSceneH}, 0),
                              roofOf({b.left + 3, b.width - 6, b.top}, kind, 6));
    fill(c, block, vertical(840, 1500, {{0, hex(0x222c55)}, {1, hex(0x161c3a)}}));
    fill(c, intersect(block, roundedRect({b.left + b.width - 3 - shadeW, 0, b.left + b.width, kSceneH}, 0)),
         hex(0x0e1330, 0.55f));
    fill(c, roundedRect({b.left + 3, b.top, b.left + 6, kSceneH}, 0), hex(0x4a5a9a, 0.6f));
    drawWindows(c, {b.left + 6, b.width - 12, b.top + 6}, 7, 7, 0.38f,
                {hex(0xffcf6a), hex(0xffe6a0), hex(0x8fe8ff, 0.85f), hex(0x2e3a6a)}, rng.next());
    if (kind == 3) drawBeacon(c, halo, {b.left + b.width * 0.5f, b.top - 60});
  }
  blur(halo, 4, Edges::kWrap);
  c.draw(halo);
  writeTilingLayer(out, art);
}

void drawRooftops(ArtWriter& out) {
  Artwork art = backdrop(10);
  Canvas& c = art.frame(0);
  Canvas halo = blankLike(c);
  Rng rng(121);
  const Rgba roof = hex(0x0b0f24), rim = hex(0x2a3566);
  for (const Building& b : skylineOf(150, 260, 1480, 1380, 122)) {
    const Shape top = roundedRect({b.left, b.top, b.left + b.width + 0.5f, kSceneH}, 0);
    fill(c, top, roof);
    fill(c, roundedRect({b.left, b.top, b.left + b.width, b.top + 4}, 0), rim);
    // Railings, vents and the odd satellite dish.
    for (float x = b.left + 8; x < b.left + b.width - 8; x += 14)
      fill(c, segment({x, b.top}, {x, b.top - 16}, 2), roof);
    fill(c, segment({b.left + 6, b.top - 16}, {b.left + b.width - 6, b.top - 16}, 2.5f), roof);
    const float vx = b.left + rng.range(30, b.width - 50);
    fill(c, roundedRect({vx, b.top - 40, vx + 26, b.top}, 2), roof);
    fill(c, roundedRect({vx - 3, b.top - 46, vx + 29, b.top - 38}, 2), roof);
    if (rng.uniform() < 0.5f) {
      const Vec2 dish{b.left + b.width * 0.75f, b.top - 34};
      fill(c, rotatedAbout(intersect(circle(dish, 16), halfPlaneBelow(dish.y, circle(dish, 16).bounds)),
                           dish, -0.6f),
           roof);
      fill(c, segment(dish, {dish.x, b.top}, 3), roof);
    }
  }
  // Neon signs on two roofs.
  struct Sign {
    Box box;
    Rgba colour;
  };
  for (const Sign& s : {Sign{{120, 1300, 260, 1340}, hex(0xff4fb8)}, Sign{{610, 1330, 700, 1362}, hex(0x3fe0ff)}}) {
    const Shape frame = outlineOf(roundedRect(s.box, 10), 4);
    fill(halo, grown(frame, 4), withAlpha(s.colour, 0.7f));
    fill(c, roundedRect(s.box.grown(3), 12), hex(0x0b0f24, 0.9f));
    fill(c, frame, lit(s.colour, 0.4f));
    const Vec2 mid = s.box.centre();
    fill(halo, circle(mid, 10), withAlpha(s.colour, 0.6f));
    fill(c, star(mid, 10, 4, 5), lit(s.colour, 0.5f));
    fill(c, segment({s.box.left + 20, s.box.bottom + 3}, {s.box.left + 20, 1400}, 3), roof);
    fill(c, segment({s.box.right - 20, s.box.bottom + 3}, {s.box.right - 20, 1400}, 3), roof);
  }
  blur(halo, 6, Edges::kWrap);
  Canvas front = blankLike(c);
  front.draw(halo);
  front.draw(c);
  c = std::move(front);
  writeTilingLayer(out, art);
}

}  // namespace art
