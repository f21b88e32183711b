/*
 * Draws the level editor's sprites: the four brick types, the fourteen cells of the tool palette
 * and the four arrow buttons. The brick painter works from a box, so it serves both the full-size
 * sprite and the small bricks inside palette cells. Frame numbers are passed straight in as the
 * brick type or tool, so the order of the cases is the order of the frames.
 */
#include "bricks.hpp"
#include "effects.hpp"
#include "families.hpp"
#include "icons.hpp"
#include "palette.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

using namespace palette;

// The editor's bricks are flatter than the game's: a plain face with a lit
// top edge and a shaded bottom edge.
void drawFlatFace(Canvas& c, const Shape& face, Rgba colour) {
  fill(c, face, colour);
  // Taking away a copy moved 3 units down leaves a strip along the top that follows the rounded
  // corners; the next line does the same for the bottom.
  fill(c, intersect(face, subtract(face, translated(face, {0, 3}))), lit(colour, 0.5f));
  fill(c, intersect(face, subtract(face, translated(face, {0, -3}))), lit(colour, -0.3f));
  fill(c, outlineOf(face, 1), withAlpha(lit(colour, -0.55f), 0.9f));
}

// Most parts scale with the box, but the rivets and inner frame of type 2 use fixed insets, so a
// much smaller box would squeeze them together.
void drawEditorBrick(Canvas& c, int type, Box box) {
  const Shape face = roundedRect(box, 4);
  const Vec2 mid = box.centre();
  const float w = box.width(), h = box.height();
  switch (type) {
    case 0:
      drawFlatFace(c, face, grey(0.9f));
      break;
    case 1: {
      drawFlatFace(c, face, grey(0.78f));
      const Shape plate = roundedRect(boxAt(mid, w * 0.72f, h * 0.56f), 3);
      drawFlatFace(c, plate, grey(0.95f));
      break;
    }
    case 2: {
      drawFlatFace(c, face, hex(0x8c9bb0));
      // One rivet in each corner, 5 units in from both edges: 34 and 14 from the centre on the
      // 78x38 brick, 17 and 4 on the 44x18 one.
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
          fill(c, circle(mid + Vec2{sx * (w * 0.5f - 5), sy * (h * 0.5f - 5)}, 1.8f),
               hex(0xd8e2ee));
      fill(c, outlineOf(roundedRect(boxAt(mid, w - 16, h - 14), 2), 1), hex(0x3c4658));
      break;
    }
    // Type 3 lands here, as does any other number. The rings are ellipses sized from the box, so
    // they stretch with the brick.
    default: {
      fill(c, face, hex(0x3b1480));
      for (float r : {0.8f, 0.55f, 0.3f})
        fill(c, outlineOf(ellipse(mid, w * 0.5f * r, h * 0.5f * r), 2.2f), hex(0xc070ff));
      fill(c, ellipse(mid, w * 0.08f, h * 0.1f), kWhite);
      fill(c, outlineOf(face, 1), hex(0x1a0838));
      break;
    }
  }
}

// Both boxes are centred on (40, 20), the middle of an 80x40 cell, so the small brick sits in the
// centre of its tile.
const Box kCell{2, 2, 78, 38};
const Box kMiniBrick{18, 11, 62, 29};

// A palette cell: a light tile the game tints with the current colour.
void drawCell(Canvas& c) {
  const Shape cell = roundedRect(kCell, 6);
  fill(c, cell, vertical(2, 38, {{0, grey(0.98f)}, {1, grey(0.82f)}}));
  fill(c, outlineOf(cell, 1.2f), grey(0.5f));
}

void drawColourSwap(Canvas& c, Rgba from, Rgba to) {
  const Vec2 a{20, 20}, b{60, 20};
  for (auto [at, colour] : {std::pair{a, from}, std::pair{b, to}}) {
    const Shape dot = circle(at, 9);
    fill(c, grown(dot, 1.5f), kInk);
    // The gradient's centre lies up and to the left of the dot's, which makes it look like a lit
    // ball.
    fill(c, dot, radial(at + Vec2{-3, -3}, 12, {{0, lit(colour, 0.5f)}, {1, colour}}));
  }
  // Fits between the dots, whose inner edges are at 29 and 51.
  const Shape arrow = arrowShape({31, 20}, {49, 20}, 4, 11, 7);
  fill(c, grown(arrow, 1.2f), kInk);
  fill(c, arrow, kWhite);
}

// A round badge with a plus or minus, beside a small brick.
void drawShadeTool(Canvas& c, bool lighter) {
  // The brick ends at 46 and the badge's rim begins at about 48, so they don't touch.
  drawEditorBrick(c, 0, {8, 11, 46, 29});
  const Vec2 at{60, 20};
  const Shape badge = circle(at, 10.5f);
  fill(c, grown(badge, 1.4f), kInk);
  fill(c, badge, lighter ? grey(0.98f) : grey(0.45f));
  const Shape sign = lighter ? plusSign(at, 12, 3.6f) : minusSign(at, 12, 3.6f);
  fill(c, sign, lighter ? grey(0.3f) : kWhite);
}

// A rubber with a sleeve, lying across the cell.
void drawEraser(Canvas& c, Vec2 mid) {
  const Box body = boxAt(mid, 46, 20);
  const Shape rubber = roundedRect(body, 5);
  fill(c, grown(rubber, 1.4f), kInk);
  fill(c, rubber, vertical(body.top, body.bottom, {{0, hex(0xffb0c0)}, {1, hex(0xe06888)}}));
  // Covers x 33 to 49 of a body that runs from 17 to 63 when centred in the cell.
  const Shape sleeve = roundedRect({body.left + 16, body.top, body.left + 32, body.bottom}, 2);
  fill(c, sleeve, vertical(body.top, body.bottom, {{0, hex(0x7aa8f0)}, {1, hex(0x2c5cb8)}}));
  fill(c, outlineOf(sleeve, 1), kInk);
}

void drawPaletteCell(Canvas& c, int tool) {
  drawCell(c);
  const Vec2 mid = kCell.centre();
  const Rgba red = hex(0xf04a3a), green = hex(0x4ad04a), blue = hex(0x3a7af0);
  switch (tool) {
    case 0:
    case 1:
    case 2:
    case 3:
      // These four tool numbers are also the brick types, so the number is passed on unchanged.
      drawEditorBrick(c, tool, kMiniBrick);
      break;
    case 4:
      drawShadeTool(c, false);
      break;
    case 5:
      drawSidewaysMark(c, mid, 0.8f);
      break;
    case 6:
      drawUpDownMark(c, mid, 0.85f);
      break;
    case 7:
      drawHiddenMark(c, mid, 0.75f);
      break;
    case 8:
      drawShadeTool(c, true);
      break;
    case 9:
      // The swaps come in pairs, 9 with 10 and 11 with 12, each the reverse of the other.
      drawColourSwap(c, red, green);
      break;
    case 10:
      drawColourSwap(c, green, red);
      break;
    case 11:
      drawColourSwap(c, green, blue);
      break;
    case 12:
      drawColourSwap(c, blue, green);
      break;
    default:
      // Reached by tool 13, the last frame.
      drawEraser(c, mid);
      break;
  }
}

void drawShiftButton(Canvas& c, float angle) {
  Gloss g;
  g.top = kSteelLight;
  g.bottom = kSteelDark;
  g.rim = kInk;
  g.rimWidth = 2;
  g.bevel = {4, 1.4f, 0.55f, 0.45f};
  g.shine = 0.35f;
  g.shadowOffset = {0, 2.5f};
  g.shadowBlur = 2;
  drawGlossy(c, roundedRect({5, 4, 59, 57}, 12), g);
  const Vec2 mid{32, 30.5f};
  // y grows downwards, so a positive quarter turn points the arrow down and a negative one up.
  const Vec2 dir{std::cos(angle), std::sin(angle)};
  const Shape arrow = arrowShape(mid - dir * 16, mid + dir * 17, 9, 24, 14);
  fill(c, grown(arrow, 2), kInk);
  // The gradient stays vertical whatever the angle, so the light comes from above on each button.
  // Its range of 14 to 48 just covers an upright arrow, which runs from 13.5 to 47.5 pointing up.
  fill(c, arrow, vertical(14, 48, {{0, kWhite}, {1, hex(0xc6d0ea)}}));
}

}  // namespace

void drawEditor(ArtWriter& out) {
  Artwork bricks({"spr_editor_brick", 4, kBrickW, kBrickH});
  for (int t = 0; t < 4; ++t) drawEditorBrick(bricks.frame(t), t, {1, 1, 79, 39});
  out.write(bricks);

  Artwork palette({"spr_editor_select", 14, kBrickW, kBrickH});
  for (int t = 0; t < 14; ++t) drawPaletteCell(palette.frame(t), t);
  out.write(palette);

  Artwork shift({"spr_editor_shift", 4, 64, 64});
  // Frame order is right, left, up, down.
  const float angles[4] = {0, kPi, -kPi * 0.5f, kPi * 0.5f};
  for (int f = 0; f < 4; ++f) drawShiftButton(shift.frame(f), angles[f]);
  out.write(shift);
}

}  // namespace art
