/*
 * Paints the brick faces, the cracks and the effect marks as vector shapes in logical units, on a
 * brick 80 wide and 40 high. A face is built in layers, from the filled body through shine and
 * ornaments to the outline, so the order of the calls decides what covers what. drawBricks() fills
 * the frames of an Artwork before handing it to the writer, and does so for three images. The
 * vortex, the marks and the brick shape are kept outside the unnamed namespace, so other drawings
 * can use them at their own place and scale.
 */
#include "bricks.hpp"

#include <tuple>

#include "effects.hpp"
#include "families.hpp"
#include "icons.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

// Stays one unit inside the frame on each side. Faces, cracks and plain frames share this shape,
// so they line up when laid over each other.
Shape brickShape() {
  return roundedRect({1, 1, kBrickW - 1, kBrickH - 1}, 6);
}

namespace {

const Box kFace{1, 1, kBrickW - 1, kBrickH - 1};

void drawSingleHit(Canvas& c) {
  const Shape body = brickShape();
  fill(c, body,
       bevelled(body, vertical(1, 39, {{0, grey(0.84f)}, {0.5f, grey(0.74f)}, {1, grey(0.6f)}}),
                {5, 1.8f, 0.95f, 0.6f}));
  drawShine(c, body, 0.85f);
  fill(c, outlineOf(body, 1.0f), grey(0.42f, 0.9f));
}

void drawDoubleHit(Canvas& c) {
  const Shape body = brickShape();
  fill(c, body,
       bevelled(body, vertical(1, 39, {{0, grey(0.74f)}, {1, grey(0.52f)}}),
                {3.5f, 1.8f, 0.9f, 0.6f}));
  const Shape plate = roundedRect({9, 8, 71, 32}, 4);
  // The shadow goes down before the plate, which then hides all of it but the offset, blurred rim.
  softShadow(c, plate, {0.8f, 1.4f}, 1.5f, withAlpha(kBlack, 0.45f));
  fill(c, plate,
       bevelled(plate, vertical(8, 32, {{0, grey(0.86f)}, {1, grey(0.68f)}}),
                {3.5f, 1.7f, 0.9f, 0.55f}));
  drawShine(c, plate, 0.8f);
  fill(c, outlineOf(plate, 0.8f), grey(0.4f, 0.8f));
  for (Vec2 r : {Vec2{5, 4.8f}, Vec2{75, 4.8f}, Vec2{5, 35.2f}, Vec2{75, 35.2f}})
    drawRivet(c, r, 2.1f, grey(0.9f));
  fill(c, outlineOf(body, 1.0f), grey(0.38f, 0.9f));
}

void drawSteel(Canvas& c) {
  const Shape body = brickShape();
  fillEmbossed(
      c, body,
      linear({0, 0}, {30, 60}, {{0, hex(0xc9d6e3)}, {0.45f, hex(0x8fa0b4)}, {1, hex(0x56657a)}}),
      {4.5f, 1.6f, 0.85f, 0.65f}, 1);
  // Brushed sheen: two pale diagonal bands.
  const Shape inner = grown(body, -2);
  // Each band leans 22 units to the left over the height of 40: the first spans x 18 to 27 at the
  // top and -4 to 5 at the bottom. Intersecting with the shrunken body cuts off what hangs over.
  for (auto [x, w, a] : {std::tuple{18.0f, 9.0f, 0.22f}, std::tuple{34.0f, 4.0f, 0.16f}}) {
    const Shape band = polygon({{x, 0}, {x + w, 0}, {x + w - 22, 40}, {x - 22, 40}});
    fill(c, intersect(inner, band), withAlpha(kWhite, a));
  }
  const Shape groove = outlineOf(roundedRect({8.5f, 8, 71.5f, 32}, 3), 1.0f);
  drawGroove(c, groove, withAlpha(hex(0x1c2633), 0.6f), withAlpha(hex(0xe6eef7), 0.5f));
  for (Vec2 r : {Vec2{5, 5}, Vec2{75, 5}, Vec2{5, 35}, Vec2{75, 35}})
    drawRivet(c, r, 2.2f, hex(0xb8c6d6));
  fill(c, outlineOf(body, 1.2f), hex(0x1e2836, 0.95f));
}

void drawPortal(Canvas& c) {
  const Shape body = brickShape();
  // The swirl fills the whole body, so the bevel is laid over it as a separate layer instead of
  // being part of the fill.
  drawVortex(c, body, 3);
  drawBevelOverlay(c, body, {4, 1.5f, 0.6f, 0.6f});
  drawShine(c, body, 0.35f);
  fill(c, outlineOf(body, 1.4f), hex(0x1a0838));
}

// One crack wandering outwards from `from` until it leaves the brick.
void drawCrack(Canvas& c, Rng& rng, Vec2 from, float heading, float width, int depth) {
  const Rgba dark = hex(0x120e1a, 0.82f), lip = withAlpha(kWhite, 0.3f);
  Vec2 at = from;
  // The position is tested before a piece is drawn, so the last one may cross the border;
  // drawCracks() clips it. Twelve steps bound the length in any case.
  for (int step = 0; step < 12 && at.x > 2 && at.x < 78 && at.y > 2 && at.y < 38; ++step) {
    // The turn is taken from the fixed heading, not from the previous piece, so the crack zigzags
    // without curling back.
    const float turn = heading + rng.range(-0.45f, 0.45f);
    const Vec2 next = at + polar(rng.range(4.0f, 7.0f), turn);
    const Shape piece = segment(at, next, width);
    // The pale lip goes first, shifted down and right, so that a thin light edge shows beside the
    // dark crack.
    fill(c, translated(piece, {0.5f, 0.7f}), lip);
    fill(c, piece, dark);
    // A branch may start at steps 1, 4, 7 and 10. Each level lowers `depth`, which ends the
    // recursion; with the depth of 1 passed by drawCracks(), branches do not fork again.
    if (depth > 0 && step % 3 == 1 && rng.uniform() < 0.7f)
      drawCrack(c, rng, next,
                heading + (rng.uniform() < 0.5f ? -1.0f : 1.0f) * rng.range(0.5f, 0.9f),
                width * 0.6f, depth - 1);
    at = next;
    // Tapers by 14% a step but not below 0.6: 1.9, 1.63, 1.41 and so on, reaching the floor after
    // eight steps.
    width = std::max(0.6f, width * 0.86f);
  }
}

void drawCracks(Canvas& c) {
  // The fixed seed gives the same cracks on every run. Adding or removing a draw from `rng`
  // changes whatever is drawn after it.
  Rng rng(0xc0ffee);
  // Cracks are drawn on a canvas of their own so that the clipping below cuts them and nothing
  // already on `c`.
  Canvas cracks = blankLike(c);
  const Vec2 impact{33, 19};
  // Five rays stand 72 degrees apart, each shifted by up to 0.3 radians so that the star looks
  // uneven.
  for (int ray = 0; ray < 5; ++ray)
    drawCrack(cracks, rng, impact, static_cast<float>(ray) * kTau / 5.0f + rng.range(-0.3f, 0.3f),
              1.9f, 1);
  // A few chips knocked out round the point of impact.
  for (int chip = 0; chip < 3; ++chip) {
    const float a = rng.range(0, kTau);
    const Vec2 p = impact + polar(rng.range(2, 4), a);
    fill(cracks, polygon({p, p + polar(3.2f, a + 0.9f), p + polar(3.6f, a - 0.5f)}),
         hex(0x120e1a, 0.75f));
  }
  // Covers the spot where the five rays start.
  fill(cracks, circle(impact, 2.2f), hex(0x120e1a, 0.9f));
  clipTo(cracks, grown(brickShape(), -2));
  c.draw(cracks);
}

void drawBrickFrames(ArtWriter& out) {
  Artwork art({"spr_brick_frames", 8, kBrickW, kBrickH});
  // Frames 0 to 4 are the same plain white brick; the three effect marks follow in frames 5 to 7.
  for (int f = 0; f < 5; ++f) fill(art.frame(f), brickShape(), kWhite);
  const Vec2 centre = kFace.centre();
  drawSidewaysMark(art.frame(5), centre, 1);
  drawUpDownMark(art.frame(6), centre, 1);
  drawHiddenMark(art.frame(7), centre, 1);
  out.write(art);
}

void drawMark(Canvas& c, const Shape& mark, Rgba colour) {
  softShadow(c, grown(mark, 2.2f), {0.6f, 1.2f}, 1.2f, withAlpha(kBlack, 0.5f));
  fill(c, grown(mark, 2.2f), hex(0x1b1e3c));
  // The gradient spans the mark's own bounds, so it fits at any place and scale. The dark rim of
  // 2.2 units does not scale with the mark.
  const Box& b = mark.bounds;
  fill(
      c, mark,
      bevelled(mark, vertical(b.top, b.bottom, {{0, lit(colour, 0.35f)}, {1, lit(colour, -0.15f)}}),
               {2, 1.5f, 0.6f, 0.4f}));
}

}  // namespace

void drawVortex(Canvas& c, const Shape& shape, float arms) {
  const Box& b = shape.bounds;
  const Vec2 centre = b.centre();
  const Vec2 radius{b.width() * 0.5f, b.height() * 0.5f};
  const Paint swirl = [centre, radius, arms](Vec2 p) {
    // Scaled by the half width and half height, so the swirl is stretched to the shape: r is 1 at
    // the middle of each side and about 1.41 at the corners of the box. The shape's bounds must
    // not be empty.
    const Vec2 q{(p.x - centre.x) / radius.x, (p.y - centre.y) / radius.y};
    const float r = length(q);
    const float angle = std::atan2(q.y, q.x);
    // Adding the logarithm of r to the angle bends the arms into spirals, and 0.08 keeps it finite
    // at the centre. `arms` must be a whole number, or a seam shows on the left, where atan2 jumps
    // from pi to -pi.
    const float wave = 0.5f + 0.5f * std::sin(arms * angle + 7.0f * std::log(r + 0.08f));
    // The arms have full strength up to r = 0.25 and fade to nothing at 1.25, before the corners.
    const float arm = smoothstep(0.35f, 0.95f, wave) * clamp01(1.25f - r);
    Rgba colour = mix(hex(0x2a0b5e), hex(0x6a1fc8), clamp01(1.1f - r));
    colour = mix(colour, mix(hex(0xff5cf0), hex(0x52e6ff), clamp01(1.0f - r * 1.3f)), arm);
    return mix(colour, kWhite, smoothstep(0.32f, 0.0f, r));
  };
  fill(c, shape, supersampled(swirl, 1.0f / c.density()));
}

void drawSidewaysMark(Canvas& c, Vec2 centre, float scale) {
  drawMark(c, doubleArrow(centre, 44 * scale, 7 * scale, 17 * scale, 11 * scale, 0), hex(0xffd23f));
}

void drawUpDownMark(Canvas& c, Vec2 centre, float scale) {
  // A quarter turn sets the arrow along the brick's short side, so its measures are smaller than
  // those of the sideways mark.
  drawMark(c, doubleArrow(centre, 30 * scale, 6 * scale, 15 * scale, 9 * scale, kPi * 0.5f),
           hex(0x5fe36b));
}

void drawHiddenMark(Canvas& c, Vec2 centre, float scale) {
  const Shape eye = eyeWhite(centre, 40 * scale, 22 * scale);
  softShadow(c, grown(eye, 2.2f), {0.6f, 1.2f}, 1.2f, withAlpha(kBlack, 0.5f));
  fill(c, grown(eye, 2.2f), hex(0x1b1e3c));
  fill(c, eye,
       vertical(centre.y - 11 * scale, centre.y + 11 * scale, {{0, kWhite}, {1, hex(0xc9d3e8)}}));
  fill(c, circle(centre, 7.5f * scale),
       radial(centre + Vec2{-2, -2} * scale, 9 * scale, {{0, hex(0x7fd0ff)}, {1, hex(0x1f5fb8)}}));
  fill(c, circle(centre, 3.2f * scale), hex(0x0c1430));
  fill(c, circle(centre + Vec2{-2.4f, -2.4f} * scale, 1.6f * scale), withAlpha(kWhite, 0.9f));
  // The stroke runs from lower left to upper right and is drawn twice; the narrower red leaves a
  // dark rim of 2 units at scale 1 on either side, which sets it off from the eye.
  const Vec2 a = centre + Vec2{-17, 11} * scale, b = centre + Vec2{17, -11} * scale;
  fill(c, segment(a, b, 8.5f * scale), hex(0x1b1e3c));
  fill(c, segment(a, b, 4.5f * scale), hex(0xff4a4a));
}

void drawBricks(ArtWriter& out) {
  Artwork bricks({"spr_brick1", 4, kBrickW, kBrickH});
  drawSingleHit(bricks.frame(0));
  drawDoubleHit(bricks.frame(1));
  drawSteel(bricks.frame(2));
  drawPortal(bricks.frame(3));
  out.write(bricks);

  // The cracks are an image of their own on a clear ground, so they can be laid over a brick face.
  Artwork cracks({"spr_cracks1", 1, kBrickW, kBrickH});
  drawCracks(cracks.frame(0));
  out.write(cracks);

  drawBrickFrames(out);
}

}  // namespace art
