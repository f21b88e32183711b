/*
 * Paints the game's title picture on one canvas: first a ball with its trail and loose bricks,
 * then the arched title over them. The letters are laid out as placed shapes with their centres
 * and colour group, then painted in passes over the whole word, from the shadow and sides up to
 * the faces and their gloss. The order of the calls decides what covers what.
 */
#include "effects.hpp"
#include "families.hpp"
#include "glyphs.hpp"
#include "palette.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

using namespace palette;

constexpr float kLogoW = 800, kLogoH = 300;
// The dark outline reaches 8 units past a letter; the white rim laid over it takes the inner 3, so
// 5 stay dark.
constexpr float kOutline = 8;
constexpr float kDepth = 11;  // how far the letters stand out of the picture

struct Letter {
  Shape shape;
  Vec2 centre;
  bool warm;  // "BRICK" is warm, "FALL" cool
};

// "BRICKFALL" along a gentle arch, each letter turned to follow it.
std::vector<Letter> layOutTitle() {
  const std::string title = "BRICKFALL";
  const Lettering style{86, 30, 6};
  const float width = inkWidth(title, style);
  const float left = (kLogoW - width) * 0.5f, top = 120;
  std::vector<Shape> shapes = letterShapes(title, left, top, style);
  std::vector<Letter> letters;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Box& b = shapes[i].bounds;
    const Vec2 centre = b.centre();
    // u runs from about -1 at the title's left end to 1 at its right. The lift is 16 units in the
    // middle, 12 at u = 0.5 and close to 0 at the ends.
    const float u = (centre.x - kLogoW * 0.5f) / (width * 0.5f);
    const float lift = 16.0f * (1.0f - u * u);
    // 32u over the half width is the slope of that arch, so letters lean with the curve, eased to
    // nine tenths of its angle.
    const float tilt = std::atan(32.0f * u / (width * 0.5f)) * 0.9f;
    // Turning comes before lifting, as the pivot is the letter's centre before the lift.
    Shape placed = translated(rotatedAbout(shapes[i], centre, tilt), {0, -lift});
    letters.push_back({std::move(placed), centre + Vec2{0, -lift}, i < 5});
  }
  return letters;
}

Ramp warmRamp() {
  return {{0, hex(0xfff6b0)}, {0.35f, hex(0xffd23a)}, {0.7f, hex(0xff8a1a)}, {1, hex(0xf0441a)}};
}

Ramp coolRamp() {
  return {{0, hex(0xd8fcff)}, {0.35f, hex(0x6fe0ff)}, {0.7f, hex(0x2fa0ff)}, {1, hex(0x3a4cf0)}};
}

void drawLetters(Canvas& c, const std::vector<Letter>& letters) {
  // The word's outlines are joined on a canvas of their own, so the translucent shadow does not
  // darken twice where neighbours overlap.
  Canvas outline = blankLike(c);
  for (const Letter& l : letters) fill(outline, grown(l.shape, kOutline), kWhite);
  // A crisp drop shadow, then the letters' sides standing out of the picture.
  c.draw(silhouette(outline, withAlpha(kBlack, 0.35f)), static_cast<int>(4 * c.density()),
         static_cast<int>((kDepth + 5) * c.density()));
  const Canvas side = silhouette(outline, hex(0x2a1c6e));
  const auto depthPixels = static_cast<int>(kDepth * c.density());
  // One copy per pixel of depth leaves no gaps in the sides: 11 copies at density 1.
  for (int step = depthPixels; step >= 1; --step) c.draw(side, 0, step);
  // Separate loops keep a letter's wide outline from covering its neighbour's rim or face.
  for (const Letter& l : letters) fill(c, grown(l.shape, kOutline), kInk);
  for (const Letter& l : letters) fill(c, grown(l.shape, 3), hex(0xffffff, 0.9f));
  for (const Letter& l : letters) {
    const Box& b = l.shape.bounds;
    fill(c, l.shape, vertical(b.top, b.bottom, l.warm ? warmRamp() : coolRamp()));
    // A crisp bevel: a lit rim on the upper left, a shaded one on the lower right.
    fill(c, subtract(l.shape, translated(l.shape, {-2.5f, -3.5f})),
         withAlpha(l.warm ? hex(0x8a2a00) : hex(0x1a1a8a), 0.45f));
    fill(c, subtract(l.shape, translated(l.shape, {1.8f, 2.5f})), withAlpha(kWhite, 0.55f));
    // The gloss stops 6 units above the centre, before its ramp ends, which leaves a visible edge
    // across the letter.
    const Shape upper =
        intersect(grown(l.shape, -4), roundedRect({0, 0, kLogoW, l.centre.y - 6}, 0));
    fill(c, upper,
         vertical(b.top, l.centre.y,
                  {{0, withAlpha(kWhite, 0.55f)}, {1, withAlpha(kWhite, 0.12f)}}));
  }
}

void drawMiniBrick(Canvas& c, Vec2 centre, float angle, Rgba colour) {
  const Shape brick = rotatedAbout(roundedRect(boxAt(centre, 34, 17), 4), centre, angle);
  softShadow(c, brick, {1, 4}, 2, withAlpha(kBlack, 0.4f));
  fill(c, grown(brick, 2.5f), kInk);
  fill(c, brick,
       bevelled(brick,
                vertical(centre.y - 12, centre.y + 12,
                         {{0, lit(colour, 0.45f)}, {1, lit(colour, -0.25f)}}),
                {3.5f, 1.5f, 0.7f, 0.5f}));
  drawShine(c, brick, 0.45f);
}

// A tapering streak behind the ball, from `from` (thin, faint) to `to`.
void drawTrail(Canvas& c, Vec2 from, Vec2 bend, Vec2 to, float width) {
  std::vector<Vec2> upper, lower;
  constexpr int kSteps = 40;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // A point on the quadratic curve that leaves `from`, is pulled towards `bend` and ends at
    // `to`.
    const Vec2 p = lerp(lerp(from, bend, t), lerp(bend, to, t), t);
    const Vec2 dir = normalised(lerp(bend - from, to - bend, t));
    const Vec2 side{-dir.y, dir.x};
    // Half the streak's width at t: with a width of 22 it is 0 at the start, 5.5 halfway and 11 at
    // the ball.
    const float w = width * 0.5f * t;
    upper.push_back(p + side * w);
    lower.push_back(p - side * w);
  }
  std::vector<Vec2> outline(upper.begin(), upper.end());
  // Coming back along the lower edge in reverse closes the outline without crossing it.
  outline.insert(outline.end(), lower.rbegin(), lower.rend());
  fill(c, polygon(outline),
       linear(from, to,
              {{0, withAlpha(kNeon, 0)},
               {0.7f, withAlpha(kNeon, 0.45f)},
               {1, withAlpha(kWhite, 0.85f)}}));
}

void drawBall(Canvas& c, Vec2 centre, float radius) {
  const Shape ball = circle(centre, radius);
  softShadow(c, ball, {1, 4}, 2.5f, withAlpha(kBlack, 0.4f));
  fill(c, grown(ball, 2.5f), kInk);
  fill(c, ball,
       radial(centre + Vec2{-radius * 0.35f, -radius * 0.4f}, radius * 1.45f,
              {{0, kWhite}, {0.35f, grey(0.9f)}, {0.75f, hex(0x9aa6bf)}, {1, hex(0x4b5468)}}));
  fill(c, ellipse(centre + Vec2{-radius * 0.32f, -radius * 0.4f}, radius * 0.38f, radius * 0.26f),
       withAlpha(kWhite, 0.9f));
}

void drawMotif(Canvas& c) {
  drawTrail(c, {90, 118}, {250, 10}, {468, 44}, 22);
  drawMiniBrick(c, {548, 44}, -0.35f, hex(0xff5a4a));
  drawMiniBrick(c, {606, 28}, 0.28f, hex(0xffd23a));
  drawMiniBrick(c, {654, 62}, -0.6f, hex(0x5fe36b));
  drawMiniBrick(c, {712, 38}, 0.5f, hex(0x4aa8ff));
  for (auto [a, b] :
       {std::pair{Vec2{578, 70}, Vec2{590, 80}}, std::pair{Vec2{630, 88}, Vec2{640, 100}},
        std::pair{Vec2{690, 78}, Vec2{704, 86}}})
    fill(c, segment(a, b, 3), withAlpha(kWhite, 0.6f));
  // Drawn after the trail to hide its blunt end, which lies about 14 units from the ball's centre,
  // inside the radius of 17.
  drawBall(c, {482, 46}, 17);
}

}  // namespace

void drawLogo(ArtWriter& out) {
  Artwork art({"spr_logo", 1, kLogoW, kLogoH, kLogoW * 0.5f, kLogoH * 0.5f, 1});
  Canvas& c = art.frame(0);
  drawMotif(c);
  drawLetters(c, layOutTitle());
  out.write(art);
}

}  // namespace art
