/*
 * Draws the moving pieces of play: the ball, the bat in eleven widths, the bullet and the six
 * shards of a burst. Glows are painted and blurred on a canvas of their own and then laid down
 * before the solid piece, so the blur leaves the piece itself crisp. The shards draw on one seeded
 * random source, passed from frame to frame.
 */
#include <array>

#include "effects.hpp"
#include "families.hpp"
#include "noise.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

void drawBall(ArtWriter& out) {
  Artwork art({"spr_ball", 1, 28, 28, 14, 14});
  Canvas& c = art.frame(0);
  const Vec2 centre{14, 14};
  const Shape ball = circle(centre, 13.2f);
  fill(c, ball,
       radial({10, 9}, 19,
              {{0, kWhite}, {0.3f, grey(0.93f)}, {0.65f, hex(0xa9b3c4)}, {1, hex(0x4b5468)}}));
  // Light bounced up from the floor along the lower right.
  fill(c, subtract(ball, circle({12.2f, 12.0f}, 12.6f)), withAlpha(hex(0xbfe2ff), 0.55f));
  fill(
      c, ellipse({9.6f, 8.4f}, 4.6f, 3.4f),
      radial(
          {9.6f, 8.4f}, 4.6f,
          {{0, withAlpha(kWhite, 1)}, {0.6f, withAlpha(kWhite, 0.7f)}, {1, withAlpha(kWhite, 0)}}));
  fill(c, outlineOf(ball, 0.9f), hex(0x2a3042, 0.85f));
  out.write(art);
}

// One width per frame of the bat's sprite; the frame count of 11 there and the loop over the
// frames must match this list.
constexpr std::array<float, 11> kBatWidths = {100, 112, 124, 136, 148, 160,
                                              173, 186, 199, 212, 225};

void drawBatFrame(Canvas& c, float width) {
  // The bat is centred on x = 120, the middle of its 240-wide frame, so the widest, 225, spans 7.5
  // to 232.5.
  const float left = 120 - width * 0.5f, right = 120 + width * 0.5f;
  const Shape body = roundedRect({left, 1, right, 35}, 17);
  softShadow(c, body, {0, 4}, 2.5f, withAlpha(kBlack, 0.45f));
  fill(c, grown(body, 0.3f), hex(0x121833));
  // The hull lies inside the dark body, whose uncovered edge becomes the outline; the later parts
  // are cut to the hull to keep that edge whole.
  const Shape hull = grown(body, -1.4f);
  fill(c, hull,
       bevelled(hull,
                vertical(1, 35,
                         {{0, hex(0xf2f6ff)},
                          {0.35f, hex(0xaab6cc)},
                          {0.6f, hex(0x6b7892)},
                          {1, hex(0x3a455c)}}),
                {4, 1.6f, 0.7f, 0.5f}));
  // Glowing energy caps at both ends.
  const float cap = 24;
  for (float side : {-1.0f, 1.0f}) {
    const float edge = side < 0 ? left : right;
    const Shape capShape = intersect(hull, side < 0 ? roundedRect({left, 0, left + cap, 36}, 0)
                                                    : roundedRect({right - cap, 0, right, 36}, 0));
    const Vec2 hot{edge - side * 9, 14};
    fill(c, capShape,
         radial(hot, 20,
                {{0, hex(0xffffff)},
                 {0.25f, hex(0x9ff6ff)},
                 {0.6f, hex(0x1fb8f0)},
                 {1, hex(0x0b4a9a)}}));
    // The inner end of the cap: for a width of 100 the seams fall at 94 and 146. The bright line
    // beside it is moved outwards, onto the cap.
    const float seam = edge - side * cap;
    fill(c, intersect(hull, roundedRect({seam - 1.6f, 0, seam + 1.6f, 36}, 0)), hex(0x121833));
    fill(c,
         intersect(hull,
                   roundedRect({seam - 0.4f + side * 2.2f, 0, seam + 0.4f + side * 2.2f, 36}, 0)),
         withAlpha(hex(0x9ff6ff), 0.7f));
  }
  // A warm running light along the middle.
  const Shape stripe = roundedRect({left + cap + 8, 16, right - cap - 8, 21}, 2.5f);
  fill(c, grown(stripe, 1.0f), hex(0x1a1f38, 0.9f));
  fill(c, stripe, vertical(16, 21, {{0, hex(0xffe08a)}, {1, hex(0xff8a1f)}}));
  drawShine(c, hull, 0.6f);
}

void drawBatGlow(Canvas& c, float width) {
  Canvas halo = blankLike(c);
  for (float side : {-1.0f, 1.0f})
    fill(halo, circle({120 + side * (width * 0.5f - 10), 17}, 13), withAlpha(hex(0x3fd8ff), 0.9f));
  blur(halo, 4);
  c.draw(halo);
}

void drawBat(ArtWriter& out) {
  SpriteInfo info("spr_bat", 11, 240, 44, 120, 0);
  // The box follows the width of the bat in that frame, 70 to 170 for the first, not the full
  // picture with its glow.
  for (float w : kBatWidths) info.frameBbox.push_back({120 - w * 0.5f, 0, 120 + w * 0.5f, 36});
  Artwork art(info);
  for (int f = 0; f < 11; ++f) {
    // The glow goes under the bat, so only what spills past the hull's ends shows.
    drawBatGlow(art.frame(f), kBatWidths[f]);
    drawBatFrame(art.frame(f), kBatWidths[f]);
  }
  out.write(art);
}

void drawBullet(ArtWriter& out) {
  Artwork art({"spr_bullet", 1, 8, 24, 4, 24});
  Canvas& c = art.frame(0);
  Canvas halo = blankLike(c);
  fill(halo, segment({4, 4}, {4, 21}, 6), withAlpha(hex(0xff3a1a), 0.9f));
  blur(halo, 1.6f);
  c.draw(halo);
  fill(c, segment({4, 3.5f}, {4, 21}, 4.4f),
       vertical(2, 22, {{0, hex(0xffe27a)}, {1, hex(0xff5a1f)}}));
  fill(c, segment({4, 4.5f}, {4, 18}, 1.8f), withAlpha(kWhite, 0.95f));
  out.write(art);
}

void drawShard(Canvas& c, Rng& rng) {
  const Vec2 centre{12, 12};
  // Gives 3, 4 or 5 corners.
  const int corners = 3 + rng.below(3);
  std::vector<Vec2> points;
  const float turn = rng.range(0, kTau);
  for (int i = 0; i < corners; ++i) {
    // A corner strays at most a quarter of a step from its even place, so neighbours stay at least
    // half a step apart and the outline keeps its order round the centre.
    const float a = turn + kTau * (static_cast<float>(i) + rng.range(-0.25f, 0.25f)) /
                               static_cast<float>(corners);
    points.push_back(centre + polar(rng.range(5.5f, 9.5f), a));
  }
  const Shape shard = grown(polygon(points), 0.6f);
  softShadow(c, shard, {0.6f, 1.2f}, 1, withAlpha(kBlack, 0.35f));
  fill(c, shard,
       bevelled(shard, linear({4, 4}, {20, 20}, {{0, grey(1)}, {1, grey(0.68f)}}),
                {2.2f, 1.8f, 0.8f, 0.6f}));
  fill(c, outlineOf(shard, 0.7f), grey(0.4f, 0.8f));
}

void drawBurst(ArtWriter& out) {
  Artwork art({"spr_burst", 6, 24, 24, 12, 12});
  // Sharing one source makes the shards differ, while the fixed seed repeats them on every run. An
  // added or removed draw changes the shards after it.
  Rng rng(0xb0057);
  for (int f = 0; f < 6; ++f) drawShard(art.frame(f), rng);
  out.write(art);
}

}  // namespace

void drawPlayPieces(ArtWriter& out) {
  drawBall(out);
  drawBat(out);
  drawBullet(out);
  drawBurst(out);
}

}  // namespace art
