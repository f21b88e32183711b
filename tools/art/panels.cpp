/*
 * Draws the three popup backgrounds, without any text, each into its own image. A panel goes down
 * first, then trays and separators on its body, and last the title ribbon, which overlaps the
 * frame's top edge. The parts are opaque or translucent fills stacked from back to front, so
 * changing the order of calls changes what covers what. Positions are in the image's own units,
 * and the parts are laid out evenly about the middle, x = 350.
 */
#include "effects.hpp"
#include "families.hpp"
#include "palette.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

using namespace palette;

// Width of the gold frame. It also sets the bevel's width and the body's inset and corner radius.
constexpr float kBorder = 14;

// A rounded panel: gold frame round a deep blue body that keeps white text
// readable. `box` is the outer edge of the frame.
void drawPanel(Canvas& c, Box box, float radius) {
  const Shape outer = roundedRect(box, radius);
  softShadow(c, outer, {0, 8}, 9, withAlpha(kBlack, 0.55f));
  // 2.5 larger than the frame, which is painted over it next, so only a thin dark rim stays
  // visible.
  fill(c, grown(outer, 2.5f), kInk);
  fillEmbossed(c, outer,
               vertical(box.top, box.bottom, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}),
               {kBorder * 0.9f, 1.2f, 0.7f, 0.45f}, 3);
  // The inner corner is tighter than the outer: a radius of 36 becomes 27.6. The panel's radius
  // must stay above 8.4 or this one turns negative.
  const Shape body = roundedRect(box.grown(-kBorder), radius - kBorder * 0.6f);
  fill(c, grown(body, 2), withAlpha(kGoldDark, 0.9f));
  fill(c, body,
       vertical(box.top + kBorder, box.bottom - kBorder,
                {{0, kPanelTop}, {0.55f, hex(0x2c3490)}, {1, kPanelBottom}}));
  // A soft shade under the frame's top edge, so the body reads as recessed.
  innerShadow(c, body, {0, 7}, 6, withAlpha(kBlack, 0.5f));
  // A broad pale sweep across the upper left.
  const Box& b = body.bounds;
  const Shape sweep = polygon({{b.left, b.top},
                               {b.left + b.width() * 0.62f, b.top},
                               {b.left + b.width() * 0.28f, b.bottom},
                               {b.left, b.bottom}});
  // Clipped to the body, because the sweep's square corners would otherwise spill onto the frame.
  fill(c, intersect(body, sweep), withAlpha(kWhite, 0.05f));
}

// A ribbon across the top of a panel for its title, centred on centreY.
void drawTitleBand(Canvas& c, float left, float right, float centreY) {
  const float h = 84;
  // One formula draws both tails, mirrored by `side`. With the left edge at 70 the tail runs from
  // x0 = 104, hidden under the band, out to x1 = 52, and its notch cuts back to 64.
  for (float side : {-1.0f, 1.0f}) {
    const float edge = side < 0 ? left : right;
    const float x0 = edge - side * 34, x1 = edge + side * 18;
    const Shape tail = polygon({{x0, centreY - h * 0.32f},
                                {x1, centreY - h * 0.32f},
                                {x1 - side * 12, centreY + h * 0.12f},
                                {x1, centreY + h * 0.56f},
                                {x0, centreY + h * 0.56f}});
    fill(c, grown(tail, 2.5f), kInk);
    fill(c, tail,
         vertical(centreY - h * 0.3f, centreY + h * 0.56f, {{0, kRibbon}, {1, kRibbonDark}}));
  }
  // Drawn after the tails to cover their inner ends. The band stops 42 below centreY and the tails
  // about 47, so they peep out underneath.
  const Shape band = roundedRect({left, centreY - h * 0.5f, right, centreY + h * 0.5f}, 22);
  softShadow(c, band, {0, 4}, 4, withAlpha(kBlack, 0.45f));
  fill(c, grown(band, 2.5f), kInk);
  fill(c, band,
       vertical(centreY - h * 0.5f, centreY + h * 0.5f,
                {{0, kRibbonLight}, {0.5f, kRibbon}, {1, kRibbonDark}}));
  drawCrispBevel(c, band, 5, withAlpha(kWhite, 0.4f), withAlpha(kRibbonDark, 0.7f));
  // A gloss on the upper half only, kept 8 inside the edge and ending 4 above the centre line.
  fill(c,
       intersect(grown(band, -8), roundedRect({left, centreY - h * 0.5f, right, centreY - 4}, 0)),
       withAlpha(kWhite, 0.16f));
  const float inset = 10;  // a stitched seam inside the ribbon's edge
  fill(c,
       outlineOf(roundedRect({left + inset, centreY - h * 0.5f + inset, right - inset,
                              centreY + h * 0.5f - inset},
                             14),
                 1.4f),
       withAlpha(kWhite, 0.25f));
}

// A recessed strip, e.g. where the stars or the buttons sit.
void drawTray(Canvas& c, Box box) {
  const Shape tray = roundedRect(box, box.height() * 0.3f);
  fill(c, tray,
       vertical(box.top, box.bottom,
                {{0, withAlpha(hex(0x0c0f33), 0.7f)}, {1, withAlpha(hex(0x1a1f5a), 0.55f)}}));
  // Taking away a copy moved 6 down leaves a sliver along the top edge, which reads as the shadow
  // of the rim above.
  fill(c, subtract(tray, translated(tray, {0, 6})), withAlpha(kBlack, 0.3f));
  drawLowerLip(c, tray, 1.6f, withAlpha(hex(0x8fa0ff), 0.45f));
}

void drawSeparator(Canvas& c, float y, float left, float right) {
  drawGroove(c, segment({left, y}, {right, y}, 2), withAlpha(hex(0x0a0c2a), 0.6f),
             withAlpha(hex(0x8fa0ff), 0.3f));
}

void drawLevelComplete(ArtWriter& out) {
  // The image is larger than the panel's box, to leave room for the dark rim and the shadow
  // outside the frame.
  Artwork art({"spr_popup_big", 1, 700, 680, 0, 0, 1});
  Canvas& c = art.frame(0);
  drawPanel(c, {16, 16, 684, 662}, 36);
  drawTray(c, {176, 318, 524, 424});
  drawSeparator(c, 238, 110, 590);
  drawSeparator(c, 458, 110, 590);
  drawTitleBand(c, 70, 630, 70);
  out.write(art);
}

void drawGameOver(ArtWriter& out) {
  Artwork art({"spr_popup_small", 1, 700, 240, 0, 0, 1});
  drawPanel(art.frame(0), {16, 12, 684, 224}, 34);
  out.write(art);
}

void drawRateMe(ArtWriter& out) {
  Artwork art({"spr_rateme", 1, 700, 540, 0, 0, 1});
  Canvas& c = art.frame(0);
  drawPanel(c, {16, 16, 684, 524}, 36);
  drawTray(c, {36, 328, 664, 478});
  drawTitleBand(c, 90, 610, 68);
  out.write(art);
}

}  // namespace

void drawPanels(ArtWriter& out) {
  drawLevelComplete(out);
  drawGameOver(out);
  drawRateMe(out);
}

}  // namespace art
