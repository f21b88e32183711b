/*
 * Paints the pictures of the level selection screen: an open and a locked level tab, an arrow and
 * the frame round the grid. Each picture has its own artwork, which its function fills and writes,
 * so none depends on another having been drawn. The two tabs share one body and differ in colours
 * and in what lies on top. Depth comes from layering: a soft shadow, a slightly larger ink shape
 * that shows as a rim, the bevelled face, then shine or inset details.
 */
#include "effects.hpp"
#include "families.hpp"
#include "icons.hpp"
#include "palette.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

using namespace palette;

// The tab's centre line is x = 77, where the game prints the level number.
const Box kTab{6, 5, 148, 163};

Shape tabShape() {
  return roundedRect(kTab, 24);
}

Shape starSocket(Vec2 centre) {
  return grown(star(centre + Vec2{0, 1}, 12.5f, 6, 5), 1.5f);
}

// The ink reaches 2.5 beyond the tab and the shadow sits 5 lower still, at 170.5 before its blur,
// which must fit the canvas height of 176.
void drawTab(Canvas& c, Rgba light, Rgba mid, Rgba dark) {
  const Shape tab = tabShape();
  softShadow(c, grown(tab, 2.5f), {0, 5}, 3, withAlpha(kBlack, 0.5f));
  fill(c, grown(tab, 2.5f), kInk);
  fill(c, tab,
       bevelled(tab, vertical(kTab.top, kTab.bottom, {{0, light}, {0.55f, mid}, {1, dark}}),
                {8, 1.4f, 0.6f, 0.5f}));
  // The shine stops at y 120, just above the star strip that starts at 121 on the open tab.
  drawShine(c, roundedRect({kTab.left, kTab.top, kTab.right, 120}, 24), 0.35f);
}

void drawOpenTab(ArtWriter& out) {
  Artwork art({"spr_level_tab", 1, 160, 176});
  Canvas& c = art.frame(0);
  drawTab(c, hex(0x8fe0ff), hex(0x2f9cf0), hex(0x1c4fb4));
  const Shape strip = roundedRect({18, 121, 136, 157}, 16);
  fill(c, strip, withAlpha(hex(0x0a1a4a), 0.55f));
  innerShadow(c, strip, {0, 3}, 2.5f, withAlpha(kBlack, 0.5f));
  for (int i = 0; i < 3; ++i) {
    // Centres fall at x 41, 77 and 113, so the middle socket is on the tab's centre line.
    const Shape socket = starSocket({41.0f + 36.0f * static_cast<float>(i), 140});
    fill(c, socket, withAlpha(hex(0x06103a), 0.6f));
    drawLowerLip(c, socket, 1.2f, withAlpha(kBlueLight, 0.6f));
  }
  out.write(art);
}

void drawLockedTab(ArtWriter& out) {
  Artwork art({"spr_locked", 1, 160, 176});
  Canvas& c = art.frame(0);
  drawTab(c, hex(0x8a93ad), hex(0x535c78), hex(0x2c3248));
  // The middle of kTab: (6 + 148) / 2 and (5 + 163) / 2. The three padlock parts take the same
  // centre and size so that they fit together.
  const Vec2 centre{77, 84};
  const float size = 84;
  const Shape shackle = padlockShackle(centre, size);
  const Shape body = padlockBody(centre, size);
  // One shadow for the joined shape, so the overlap is not darkened twice and the shackle casts
  // none on the body.
  softShadow(c, unite(shackle, body), {0, 4}, 3, withAlpha(kBlack, 0.5f));
  fill(c, grown(shackle, 2.2f), kInk);
  // The colour ramps here and on the body use fixed y values, so they must be changed by hand if
  // centre or size changes.
  fill(c, shackle,
       bevelled(shackle, vertical(40, 80, {{0, hex(0xf2f5ff)}, {1, hex(0x8a93ad)}}),
                {3, 1.5f, 0.6f, 0.5f}));
  // Drawn after the shackle, so the body and its rim cover the shackle where they meet.
  fill(c, grown(body, 2.2f), kInk);
  fill(c, body,
       bevelled(body, vertical(75, 128, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}),
                {5, 1.4f, 0.6f, 0.5f}));
  drawShine(c, body, 0.4f);
  const Shape keyhole = padlockKeyhole(centre, size);
  fill(c, keyhole, hex(0x3a1c00));
  drawLowerLip(c, keyhole, 1.2f, withAlpha(kGoldLight, 0.7f));
  out.write(art);
}

void drawWorldArrow(ArtWriter& out) {
  Artwork art({"spr_arrow", 1, 120, 120});
  Canvas& c = art.frame(0);
  const Shape arrow = arrowShape({16, 58}, {108, 58}, 36, 84, 46);
  // Gathers the settings for drawGlossy, which does the layering that the tabs spell out by hand;
  // fields not set here keep their defaults.
  Gloss g;
  g.top = kGreenLight;
  g.bottom = kGreenDark;
  g.rim = kInk;
  g.rimWidth = 3;
  g.bevel = {7, 1.4f, 0.6f, 0.5f};
  g.shine = 0.45f;
  g.shadowOffset = {0, 5};
  g.shadowBlur = 3.5f;
  drawGlossy(c, arrow, g);
  out.write(art);
}

// The frame round the grid of level tabs: a steel band with gold corner
// studs round a dark glass pane that dims the background behind the tabs.
void drawLevelFrame(ArtWriter& out) {
  Artwork art({"spr_level_frame", 1, 520, 860, 0, 0, 1});
  Canvas& c = art.frame(0);
  const Box outer{8, 8, 512, 848};
  const Shape frame = roundedRect(outer, 40);
  const Shape pane = roundedRect(outer.grown(-18), 26);
  // Shadow, ink and steel are built from the band, not the full frame. A solid frame would put
  // opaque steel behind the translucent pane and hide the background.
  const Shape band = subtract(frame, pane);
  softShadow(c, band, {0, 6}, 8, withAlpha(kBlack, 0.5f));
  fill(c, grown(band, 2.5f), kInk);
  fill(c, band, kSteel);
  drawCrispBevel(c, grown(frame, -0.5f), 6, withAlpha(kSteelLight, 0.8f),
                 withAlpha(kSteelDark, 0.8f));
  // A raised line along the middle of the 18 wide band: 9 in from the outer edge and 6 wide.
  drawCrispBevel(c, outlineOf(roundedRect(outer.grown(-9), 33), 6), 2.5f,
                 withAlpha(kSteelLight, 0.6f), withAlpha(kSteelDark, 0.6f));
  fill(c, outlineOf(pane, 3), kInk);
  // The ramp runs from the pane's top, 8 + 18 = 26, to its bottom, 848 - 18 = 830.
  fill(c, pane, vertical(26, 830, {{0, hex(0x0b1030, 0.62f)}, {1, hex(0x05081c, 0.72f)}}));
  innerShadow(c, pane, {0, 6}, 6, withAlpha(kBlack, 0.5f));
  drawLowerLip(c, pane, 2, withAlpha(kSteelLight, 0.4f));
  // Studs sit 22 in from the outer edges. The gradient's centre is shifted up and left, so the
  // bright spot falls there.
  for (Vec2 corner : {Vec2{30, 30}, Vec2{490, 30}, Vec2{30, 826}, Vec2{490, 826}}) {
    const Shape stud = circle(corner, 13);
    softShadow(c, stud, {1, 3}, 2, withAlpha(kBlack, 0.5f));
    fill(c, grown(stud, 2), kInk);
    fill(c, stud,
         bevelled(
             stud,
             radial(corner + Vec2{-4, -5}, 18, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}),
             {5, 1.4f, 0.6f, 0.5f}));
  }
  // Lamps lie on the band's middle, 9 in from either side, and are spaced evenly about the frame's
  // mid height of 428.
  for (float y : {240.0f, 428.0f, 616.0f})
    for (float x : {17.0f, 503.0f}) {
      const Shape lamp = roundedRect({x - 3, y - 22, x + 3, y + 22}, 3);
      fill(c, grown(lamp, 1.5f), kInk);
      fill(c, lamp, vertical(y - 22, y + 22, {{0, hex(0xc8f6ff)}, {1, kNeon}}));
    }
  out.write(art);
}

}  // namespace

void drawLevelSelect(ArtWriter& out) {
  drawOpenTab(out);
  drawLockedTab(out);
  drawWorldArrow(out);
  drawLevelFrame(out);
}

}  // namespace art
