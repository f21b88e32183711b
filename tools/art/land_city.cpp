/*
 * Paints three city layers that tile from left to right: a distant skyline, a factory and dark
 * foreground roofs. The skyline and the roofs share one generator, which fills the strip's width
 * exactly with buildings and gives each a seed of its own. Every copy drawn across the seam
 * restarts its random numbers from that seed, so the two halves of a cut building match. The
 * factory is laid out by hand instead, from the smoke at the back to the pipes in front.
 */
#include "backgrounds.hpp"
#include "effects.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

namespace {

// Smaller values of top mean taller buildings, as y grows downwards. The seed travels with
// movedTo, so a shifted copy gets identical details.
struct Building {
  float left, width, top;
  int roof;            // 0 flat, 1 spire, 2 stepped crown, 3 antenna, 4 water tower
  std::uint32_t seed;  // for its windows and fittings

  float middle() const { return left + width * 0.5f; }
  Building movedTo(float centreX) const { return {centreX - width * 0.5f, width, top, roof, seed}; }
};

// Buildings shoulder to shoulder round the repeating strip. The row starts at
// `start`, so the seam between the strip's ends falls inside a building.
std::vector<Building> skylineOf(float minW, float maxW, float lowTop, float highTop, int roofKinds,
                                std::uint32_t seed) {
  Rng rng(seed);
  const float start = rng.range(0, minW);
  std::vector<Building> row;
  float x = start;
  // The half unit of slack stops rounding from adding a sliver of a building at the end.
  while (x < start + kSceneW - 0.5f) {
    float w = rng.range(minW, maxW);
    // When the space left over would be narrower than minW, this building takes all of it. With
    // minW 150, 300 units to go and a width of 200, the last 100 would be too narrow, so the width
    // becomes 300.
    if (x + w > start + kSceneW - minW) w = start + kSceneW - x;
    row.push_back({x, w, rng.range(highTop, lowTop), rng.below(roofKinds), rng.next()});
    x += w;
  }
  return row;
}

// Draws `draw` for the building and for its copies across the strip's seam.
void eachCopy(const Canvas& c, const Building& b,
              const std::function<void(const Building&)>& draw) {
  // The 40 beyond half the width leaves room for fittings and glows that reach past the walls.
  wrapped(c, b.middle(), b.width * 0.5f + 40, [&](float x) { draw(b.movedTo(x)); });
}

// The shapes reach one unit below the roof line so that they overlap the wall and leave no gap.
// Heights are multiples of unit, while the spire and the crown also follow the building's width.
Shape roofOf(const Building& b, float unit) {
  const float cx = b.middle(), l = b.left, w = b.width, t = b.top;
  switch (b.roof) {
    case 1:
      return polygon({{cx - w * 0.22f, t + 1}, {cx, t - w * 0.9f}, {cx + w * 0.22f, t + 1}});
    case 2:
      return unite(roundedRect({l + w * 0.12f, t - unit * 3, l + w * 0.88f, t + 1}, 0),
                   roundedRect({l + w * 0.28f, t - unit * 6, l + w * 0.72f, t + 1}, 0));
    case 3:
      return unite(segment({cx, t}, {cx, t - unit * 10}, unit * 0.5f),
                   roundedRect({cx - unit * 2, t - unit * 2, cx + unit * 2, t + 1}, 0));
    case 4:
      return unite({roundedRect({cx - unit * 3, t - unit * 7, cx + unit * 3, t - unit * 3}, unit),
                    polygon({{cx - unit * 3.4f, t - unit * 7},
                             {cx, t - unit * 9},
                             {cx + unit * 3.4f, t - unit * 7}}),
                    segment({cx - unit * 2.5f, t - unit * 3}, {cx - unit * 2.5f, t}, unit * 0.6f),
                    segment({cx + unit * 2.5f, t - unit * 3}, {cx + unit * 2.5f, t}, unit * 0.6f)});
    // Values without a case of their own, 0 and 5 among them, get a flat cap.
    default:
      return roundedRect({l + 2, t - unit, l + w - 2, t + 1}, 0);
  }
}

struct WindowStyle {
  float size, gap, litShare;
  std::vector<Rgba> colours;
};

void drawWindows(Canvas& c, const Building& b, float inset, const WindowStyle& style) {
  Rng rng(b.seed);
  const float inner = b.width - inset * 2;
  const float margin = style.gap * 1.2f;
  const int columns =
      std::max(1, static_cast<int>((inner - margin * 2 + style.gap) / (style.size + style.gap)));
  const float used = static_cast<float>(columns) * (style.size + style.gap) - style.gap;
  const float x0 = b.left + inset + (inner - used) * 0.5f;
  for (float y = b.top + inset + margin; y < kSceneBottom - style.size;
       y += style.size * 1.5f + style.gap) {
    for (int i = 0; i < columns; ++i) {
      const bool on = rng.uniform() < style.litShare;
      // The colour is picked even for a dark window, so changing litShare does not shift the
      // random numbers of the windows after it.
      const auto pick = static_cast<std::size_t>(rng.below(static_cast<int>(style.colours.size())));
      if (!on) continue;
      const float x = x0 + static_cast<float>(i) * (style.size + style.gap);
      fill(c, roundedRect({x, y, x + style.size, y + style.size * 1.5f}, 0.5f),
           style.colours[pick]);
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
  const WindowStyle windows{3, 5, 0.12f, {hex(0xffd890, 0.55f), hex(0xbfe6ff, 0.4f)}};
  for (const Building& building : skylineOf(34, 80, 1130, 880, 6, 102))
    eachCopy(c, building, [&](const Building& b) {
      // The extra half unit laps under the next building and hides the hairline between them.
      fill(c,
           unite(roundedRect({b.left, b.top, b.left + b.width + 0.5f, kSceneBottom}, 0),
                 roofOf(b, 4)),
           hex(0x3f4e86));
      drawWindows(c, b, 0, windows);
      // The antenna is 10 units of 4 high, so 40 above the roof is its tip; a change to the unit
      // passed to roofOf must be matched here.
      if (b.roof == 3) drawBeacon(c, halo, {b.middle(), b.top - 40});
    });
  blur(halo, 4, Edges::kWrap);
  c.draw(halo);
  writeTilingLayer(out, art);
}

// The factory: saw-toothed halls, tall chimneys trailing smoke, and tanks,
// in rust and steel; nothing in it is lit brighter than the sky.
void drawTowerBlocks(ArtWriter& out) {
  Artwork art = backdrop(9);
  Canvas& c = art.frame(0);
  const Rgba steel = hex(0x3a3442), rust = hex(0x5a3a34), dark = hex(0x221e2a);
  Rng rng(112);
  Canvas smoke = blankLike(c);
  struct Chimney {
    float x, top, half;
  };
  const Chimney chimneys[] = {{120, 760, 20}, {190, 860, 16}, {560, 700, 24}, {820, 820, 18}};
  for (const Chimney& ch : chimneys)
    for (int i = 0; i < 9; ++i) {
      const float t = static_cast<float>(i) / 8.0f;
      // The square of t lets the smoke rise first and drift later. The chimney at 120 with its top
      // at 760 puffs from y 730 with radius 20 up to y 470 with radius 70, about 150 to the right.
      const Vec2 at{ch.x + 150 * t * t + rng.range(-10, 10), ch.top - 30 - 260 * t};
      const float r = 20 + 50 * t;
      wrapped(c, at.x, r, [&](float x) {
        fill(smoke, circle({x, at.y}, r), hex(0x6a5a62, 0.35f * (1 - t * 0.7f)));
      });
    }
  blur(smoke, 10, Edges::kWrap);
  // The steps have to come after the blur, which would smooth them away again.
  posterise(smoke, 30);
  c.draw(smoke);
  for (const Chimney& ch : chimneys)
    wrapped(c, ch.x, ch.half + 10, [&](float x) {
      const Shape stack = roundedRect({x - ch.half, ch.top, x + ch.half, kSceneBottom}, 0);
      fill(c, stack, rust);
      // The lighter strip covers the left 30 percent of the stack: 12 of 40 units when half is 20.
      fill(c, roundedRect({x - ch.half, ch.top, x - ch.half * 0.4f, kSceneBottom}, 0),
           hex(0x7a4c3a));
      for (float y = ch.top + 30; y < ch.top + 120; y += 40)
        fill(c, roundedRect({x - ch.half - 2, y, x + ch.half + 2, y + 8}, 0), dark);
      fill(c, roundedRect({x - ch.half - 4, ch.top - 8, x + ch.half + 4, ch.top + 4}, 1), dark);
    });
  // Halls with saw-toothed roofs.
  struct Hall {
    float left, width, top;
  };
  for (const Hall& h : {Hall{0, 300, 1080}, Hall{330, 250, 1130}, Hall{600, 360, 1060}})
    wrapped(c, h.left + h.width * 0.5f, h.width * 0.5f + 10, [&](float mid) {
      const float left = mid - h.width * 0.5f;
      std::vector<Shape> parts{roundedRect({left, h.top, left + h.width, kSceneBottom}, 0)};
      // A tooth is added only if all 60 units fit, with half a unit allowed for rounding. The hall
      // 250 wide gets four teeth and 10 units of flat roof.
      for (float x = left; x + 60 <= left + h.width + 0.5f; x += 60)
        parts.push_back(polygon({{x, h.top + 1}, {x, h.top - 44}, {x + 60, h.top + 1}}));
      const Shape hall = unite(std::move(parts));
      fill(c, hall, steel);
      for (float x = left; x + 60 <= left + h.width + 0.5f; x += 60)
        fill(c,
             polygon(
                 {{x + 2, h.top - 4}, {x + 2, h.top - 38}, {x + 14, h.top - 30}, {x + 14, h.top}}),
             hex(0x8a7a6a, 0.6f));
      for (float y = h.top + 40; y < kSceneBottom; y += 60)
        for (float x = left + 20; x + 24 < left + h.width; x += 44)
          fill(c, roundedRect({x, y, x + 24, y + 30}, 1), hex(0x2a2432));
    });
  // Round tanks and the pipes between them.
  for (float x : {300.0f, 890.0f})
    wrapped(c, x, 80, [&](float at) {
      // The ellipse centred on the top edge gives the tank its domed lid.
      const Shape tank = unite(roundedRect({at - 60, 1150, at + 60, kSceneBottom}, 0),
                               ellipse({at, 1150}, 60, 26));
      fill(c, tank, hex(0x4a4450));
      // Intersecting with the tank makes the highlight, and the bands below, follow its curved
      // outline.
      fill(c, intersect(tank, roundedRect({at - 62, 1100, at - 20, kSceneBottom}, 0)),
           hex(0x625a66));
      for (float y = 1190; y < 1400; y += 50)
        fill(c, intersect(tank, roundedRect({at - 62, y, at + 62, y + 5}, 0)), dark);
    });
  // The pipes run past both sides at one height, so they meet at the seam without being repeated.
  // Coming last, they pass in front of halls and tanks.
  for (float y : {1220.0f, 1262.0f})
    fill(c, roundedRect({-10, y, kSceneW + 10, y + 12}, 6), hex(0x6a4a3a));
  writeTilingLayer(out, art);
}

namespace {

constexpr Rgba kRoof = hex(0x1a2038);

// A flat roof with its railing, a vent and now and then a satellite dish.
void drawRoof(Canvas& c, const Building& b) {
  // Restarting from the building's seed puts the vent in the same place on both sides of the seam.
  Rng rng(b.seed);
  fill(c, roundedRect({b.left, b.top, b.left + b.width + 0.5f, kSceneBottom}, 0), kRoof);
  // Deepens the roof's shadow from kSceneH down to the bottom of the scene.
  fill(c, roundedRect({b.left, kSceneH, b.left + b.width + 0.5f, kSceneBottom}, 0),
       vertical(kSceneH, kSceneBottom, {{0, hex(0x000000, 0)}, {1, hex(0x000000, 0.45f)}}));
  fill(c, roundedRect({b.left, b.top, b.left + b.width, b.top + 4}, 0), hex(0x2a3566));
  for (float x = b.left + 8; x < b.left + b.width - 8; x += 14)
    fill(c, segment({x, b.top}, {x, b.top - 16}, 2), kRoof);
  fill(c, segment({b.left + 6, b.top - 16}, {b.left + b.width - 6, b.top - 16}, 2.5f), kRoof);
  // The range keeps the 26 wide vent and its lid on the roof; it needs a building wider than 80,
  // which the 150 minimum used below ensures.
  const float vent = b.left + rng.range(30, b.width - 50);
  fill(c, roundedRect({vent, b.top - 40, vent + 26, b.top}, 2), kRoof);
  fill(c, roundedRect({vent - 3, b.top - 46, vent + 29, b.top - 38}, 2), kRoof);
  if (b.roof == 0) return;
  const Vec2 dish{b.left + b.width * 0.75f, b.top - 34};
  // The lower half of the circle makes an upright bowl, which the next line tips about its centre.
  const Shape bowl = intersect(circle(dish, 16), halfPlaneBelow(dish.y, circle(dish, 16).bounds));
  fill(c, rotatedAbout(bowl, dish, -0.6f), kRoof);
  fill(c, segment(dish, {dish.x, b.top}, 3), kRoof);
}

}  // namespace

// Dark roofs in the foreground, with nothing lit on them: a glowing sign
// down by the bat would be taken for a falling power-up.
void drawRooftops(ArtWriter& out) {
  Artwork art = backdrop(10);
  Canvas& c = art.frame(0);
  // Two roof kinds are asked for because drawRoof only tells 0, no dish, from anything else.
  for (const Building& building : skylineOf(150, 260, 1480, 1380, 2, 123))
    eachCopy(c, building, [&](const Building& b) { drawRoof(c, b); });
  writeTilingLayer(out, art);
}

}  // namespace art
