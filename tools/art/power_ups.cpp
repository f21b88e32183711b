/*
 * Draws the spinning laser capsule as an eight-frame sprite and a one-frame white silhouette of
 * the same capsule. Each frame is painted back to front on its own canvas: blurred glow, dark rim,
 * red body, moving bands, gold caps, then the shine. One outline function feeds both sprites, so a
 * change to the capsule's size reaches them together.
 */
#include "effects.hpp"
#include "families.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

const Vec2 kCentre{28, 28};
constexpr float kCapsuleW = 46, kCapsuleH = 24;

Shape capsule() {
  return roundedRect(boxAt(kCentre, kCapsuleW, kCapsuleH), kCapsuleH * 0.5f);
}

// One frame of the spinning laser capsule; `turn` in 0..1 is how far round it is.
void drawLaserCapsule(Canvas& c, float turn) {
  const Shape body = capsule();
  Canvas halo = blankLike(c);
  fill(halo, grown(body, 1.5f), withAlpha(hex(0xff4a2a), 0.55f));
  blur(halo, 3);
  c.draw(halo);
  fill(c, grown(body, 1.6f), hex(0x2a0808));
  const float top = kCentre.y - kCapsuleH * 0.5f, bottom = kCentre.y + kCapsuleH * 0.5f;
  fill(c, body,
       bevelled(
           body,
           vertical(top, bottom, {{0, hex(0xff9a7a)}, {0.4f, hex(0xf0341c)}, {1, hex(0x8a0c08)}}),
           {4, 1.4f, 0.5f, 0.5f}));
  // Bands round the barrel, seen from the side as it spins.
  for (int k = 0; k < 3; ++k) {
    // The bands sit a third of a turn apart: sine places a band up or down the barrel and cosine
    // says how squarely it faces the viewer. At turn 0 the first band has cosine 1, y 28 and
    // thickness 3.6, while the other two have cosine -0.5 and are skipped.
    const float angle = kTau * (turn + static_cast<float>(k) / 3.0f);
    const float facingUs = std::cos(angle);
    if (facingUs <= 0.05f) continue;
    const float y = kCentre.y + std::sin(angle) * kCapsuleH * 0.42f;
    const float thickness = 3.6f * facingUs;
    const Shape band = intersect(
        grown(body, -1), roundedRect({0, y - thickness * 0.5f, 56, y + thickness * 0.5f}, 0));
    fill(c, band, withAlpha(hex(0xfff0c0), 0.35f + 0.55f * facingUs));
  }
  // Gold end caps.
  for (float side : {-1.0f, 1.0f}) {
    const float x = kCentre.x + side * (kCapsuleW * 0.5f - 7);
    // The body spans x 5 to 51, so the caps cover 5 to 12 and 44 to 51; the boxes run past the
    // ends and the intersection trims them to the rounded outline.
    const Shape cap = intersect(body, roundedRect({x - 7 + side * 7, 0, x + 7 + side * 7, 56}, 0));
    fill(c, cap,
         bevelled(
             cap,
             vertical(top, bottom, {{0, hex(0xfff1a0)}, {0.5f, hex(0xf2b21c)}, {1, hex(0x9a5a00)}}),
             {3, 1.4f, 0.6f, 0.5f}));
    fill(c,
         intersect(body, roundedRect({x + side * 0.2f - 0.8f, 0, x + side * 0.2f + 0.8f, 56}, 0)),
         hex(0x5a2a00, 0.9f));
  }
  drawShine(c, body, 0.6f);
}

}  // namespace

void drawPowerUps(ArtWriter& out) {
  Artwork lasers({"spr_lasers", 8, 56, 56, 28, 28});
  // Dividing by 8 stops at 7/8 of a turn, so the last frame does not repeat the first when the
  // animation loops.
  for (int f = 0; f < 8; ++f) drawLaserCapsule(lasers.frame(f), static_cast<float>(f) / 8.0f);
  out.write(lasers);

  Artwork shadow({"spr_shadow_icon", 1, 56, 56, 28, 28});
  // Grown by the same 1.6 as the dark rim, so the two silhouettes match.
  fill(shadow.frame(0), grown(capsule(), 1.6f), kWhite);
  out.write(shadow);
}

}  // namespace art
