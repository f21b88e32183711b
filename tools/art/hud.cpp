/*
 * Draws the in-game frame: a two-frame bonus bar, a side pillar and a top band, each handed to the
 * writer once finished. Every picture is built from back to front, so the order of the fills
 * decides what covers what. The pillar and the band share the beam ramp, rivets, grooves and neon
 * trim, which keeps their metal alike where they meet.
 */
#include "effects.hpp"
#include "families.hpp"
#include "palette.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

using namespace palette;

// The slot in drawTopBand is written out as 136 to 685 by 77 to 122, which is this size plus 5
// units on every side, so the two have to change together.
constexpr float kBarW = 539, kBarH = 35;

Shape barShape() {
  // The half-unit inset leaves a box 34 high, so a radius of 17 makes the ends full half circles.
  return roundedRect({0.5f, 0.5f, kBarW - 0.5f, kBarH - 0.5f}, 17);
}

void drawBarTrough(Canvas& c) {
  const Shape bar = barShape();
  fill(c, bar, vertical(0, kBarH, {{0, hex(0x070918)}, {1, hex(0x1c2250)}}));
  innerShadow(c, bar, {0, 4}, 3, withAlpha(kBlack, 0.7f));
  for (int tick = 1; tick < 10; ++tick) {
    const float x = kBarW * static_cast<float>(tick) / 10.0f;
    fill(c, segment({x, 9}, {x, 26}, 1.4f), withAlpha(hex(0x5a6ab8), 0.35f));
  }
  fill(c, outlineOf(bar, 1.2f), withAlpha(hex(0x5a6ab8), 0.5f));
}

void drawBarFull(Canvas& c) {
  const Shape bar = grown(barShape(), -1);
  fill(c, bar,
       bevelled(bar,
                linear({0, 0}, {kBarW, 0},
                       {{0, hex(0xfff25a)}, {0.45f, hex(0xffa21a)}, {1, hex(0xff3a1a)}}),
                {6, 1.4f, 0.5f, 0.5f}));
  // Brighter diagonal strokes, the bar's "charge".
  for (float x = -20; x < kBarW + 20; x += 30)
    fill(c, intersect(bar, polygon({{x, 35}, {x + 12, 35}, {x + 26, 0}, {x + 14, 0}})),
         withAlpha(kWhite, 0.13f));
  drawShine(c, bar, 0.55f);
  // The outline follows the full bar shape, not the one shrunk by 1 above, so both frames share
  // the same rim.
  fill(c, outlineOf(barShape(), 1.2f), withAlpha(hex(0x7a1a00), 0.7f));
}

// Steel beam colours across its thickness, 0 at the outer edge.
Ramp beamRamp() {
  return {{0, kSteelDark},        {0.12f, kSteel},        {0.38f, kSteelLight},
          {0.55f, hex(0x6a78a8)}, {0.88f, hex(0x2e365e)}, {1, kSteelDark}};
}

void drawNeonTrim(Canvas& c, const Shape& line) {
  // The halo gets its own layer because blurring the canvas itself would soften everything painted
  // before it.
  Canvas halo = blankLike(c);
  fill(halo, grown(line, 1), withAlpha(kNeon, 0.8f));
  blur(halo, 3);
  c.draw(halo);
  fill(c, line, kNeon);
  // Shrinking by 0.8 on each side leaves a white core 2.4 wide in a strip of 4, with neon showing
  // along both edges.
  fill(c, grown(line, -0.8f), withAlpha(kWhite, 0.8f));
}

// A bolted plate with a lamp, one every few hundred units up the pillar.
void drawBracket(Canvas& c, float y) {
  // The plate is centred on x = 38, the middle of the 76-unit pillar, and has its own beam ramp
  // running from 14 to 62.
  const Shape plate = roundedRect({14, y - 36, 62, y + 36}, 8);
  softShadow(c, plate, {1.5f, 3}, 2.5f, withAlpha(kBlack, 0.45f));
  fill(c, plate, bevelled(plate, linear({14, 0}, {62, 0}, beamRamp()), {4, 1.5f, 0.6f, 0.45f}));
  fill(c, outlineOf(plate, 1.2f), withAlpha(kInk, 0.8f));
  for (float dy : {-24.0f, 24.0f}) drawRivet(c, {38, y + dy}, 4, kSteelLight);
  const Shape lamp = roundedRect({34, y - 11, 42, y + 11}, 4);
  fill(c, grown(lamp, 1.5f), kInk);
  fill(c, lamp, vertical(y - 11, y + 11, {{0, hex(0xc8f6ff)}, {1, kNeon}}));
}

void drawSidePillar(ArtWriter& out) {
  Artwork art({"spr_ui_frame_side", 1, 80, 1600, 0, 0, 1});
  Canvas& c = art.frame(0);
  const Shape pillar = roundedRect({0, 0, 76, 1600}, 0);
  fill(c, pillar, linear({0, 0}, {76, 0}, beamRamp()));
  for (float y = 200; y < 1600; y += 200) {
    drawGroove(c, segment({4, y}, {70, y}, 2), withAlpha(kInk, 0.8f), withAlpha(kSteelLight, 0.6f));
    // Grooves fall at 200 to 1400, plates only at 400, 800 and 1200. A plate comes after the
    // groove at its height and hides the middle of it.
    if (static_cast<int>(y) % 400 == 0) drawBracket(c, y);
  }
  fill(c, roundedRect({72, 0, 76, 1600}, 0), withAlpha(kInk, 0.9f));
  drawNeonTrim(c, roundedRect({76, 0, 80, 1600}, 0));
  out.write(art);
}

void drawTopBand(ArtWriter& out) {
  Artwork art({"spr_ui_frame_top", 1, 960, 200, 0, 0, 1});
  Canvas& c = art.frame(0);
  fill(c, roundedRect({0, 0, 960, 160}, 0),
       vertical(0, 160, {{0, hex(0x1c2248)}, {0.7f, hex(0x121634)}, {1, hex(0x0c0f26)}}));
  // A faint panel line round the HUD area.
  fill(c, outlineOf(roundedRect({96, 14, 864, 148}, 22), 1.5f), withAlpha(kSteelLight, 0.22f));
  // The slot the bonus bar sits in, at (141, 82).
  const Shape slot = roundedRect({136, 77, 685, 122}, 22);
  fill(c, slot, withAlpha(hex(0x05060f), 0.85f));
  innerShadow(c, slot, {0, 3}, 3, withAlpha(kBlack, 0.6f));
  drawLowerLip(c, slot, 1.6f, withAlpha(kSteelLight, 0.55f));
  // The top wall of the play field.
  const Shape beam = roundedRect({0, 160, 960, 196}, 0);
  // This strip stands in for the beam's shadow: moved up by 4, it darkens the panel above. The
  // beam is painted next and covers whatever falls below 160.
  softShadow(c, roundedRect({0, 150, 960, 162}, 0), {0, -4}, 5, withAlpha(kBlack, 0.5f));
  fill(c, beam, linear({0, 160}, {0, 196}, beamRamp()));
  // The last groove is at 840 and its outer rivet at 854, clear of the right-hand cap, which
  // starts at 882.
  for (float x = 120; x < 900; x += 120) {
    drawGroove(c, segment({x, 163}, {x, 193}, 2), withAlpha(kInk, 0.8f),
               withAlpha(kSteelLight, 0.5f));
    for (float dx : {-14.0f, 14.0f}) drawRivet(c, {x + dx, 178}, 3.2f, kSteelLight);
  }
  fill(c, roundedRect({0, 160, 960, 162}, 0), withAlpha(kSteelLight, 0.7f));
  // Corner caps where the side pillars meet the wall.
  for (float x0 : {0.0f, 880.0f}) {
    // Each cap is 76 wide with 2 units spare on both sides, filling the 80-unit width of a side
    // pillar.
    const Shape cap = roundedRect({x0 + 2, 150, x0 + 78, 198}, 8);
    softShadow(c, cap, {2, 3}, 3, withAlpha(kBlack, 0.5f));
    fill(c, cap, bevelled(cap, vertical(150, 198, beamRamp()), {5, 1.5f, 0.6f, 0.45f}));
    fill(c, outlineOf(cap, 1.4f), withAlpha(kInk, 0.9f));
    drawRivet(c, {x0 + 20, 174}, 5, kSteelLight);
    drawRivet(c, {x0 + 60, 174}, 5, kSteelLight);
  }
  // Comes last because the caps reach down to 198 and would otherwise break the neon line at 196.
  drawNeonTrim(c, roundedRect({0, 196, 960, 200}, 0));
  out.write(art);
}

}  // namespace

void drawHud(ArtWriter& out) {
  Artwork bar({"spr_multi_fore", 2, kBarW, kBarH});
  drawBarTrough(bar.frame(0));
  drawBarFull(bar.frame(1));
  out.write(bar);
  drawSidePillar(out);
  drawTopBand(out);
}

}  // namespace art
