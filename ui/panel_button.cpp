/*
 * Draws panel plates and buttons as two filled rounded rectangles, a rim-coloured one and a
 * smaller one on top, so the visible rim is what the inner one leaves uncovered. The label's font
 * and alignment travel in its own description rather than through the canvas state.
 */
#include "ui/panel_button.hpp"

#include "engine/canvas.hpp"
#include "engine/colour.hpp"
#include "engine/rounded_rect.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kRadius = 24;
constexpr double kOutline = 2;
// A deep blue plate with a lighter rim: white text on it is far above 3:1.
constexpr int kRim = makeColour(150, 170, 230);
constexpr int kFace = makeColour(34, 46, 104);
constexpr int kFaceOff = makeColour(40, 40, 52);
constexpr int kPlate = makeColour(14, 18, 40);

}  // namespace

void drawPanelButton(Canvas& canvas, const Rect& box, std::string_view label, bool lit) {
  fillRoundedRect(canvas, box, kRadius, kRim, 1);
  const Rect face{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
  // The radius shrinks by the same 4 units as the inset, from 24 to 20, which keeps the rim
  // equally wide round the corners.
  fillRoundedRect(canvas, face, kRadius - 4, lit ? kFace : kFaceOff, 1);
  const int c = lit ? kWhite : makeColour(200, 200, 210);
  drawOutlinedText(canvas,
                   {FontId::font36,
                    label,
                    (box.left + box.right) / 2,
                    (box.top + box.bottom) / 2,
                    HAlign::Center,
                    VAlign::Middle,
                    0,
                    1,
                    {c, c, c, c},
                    1},
                   kOutline);
}

void drawPanelPlate(Canvas& canvas, const Rect& box) {
  fillRoundedRect(canvas, box, kRadius + 8, kRim, 1);
  const Rect inner{box.left + 5, box.top + 5, box.right - 5, box.bottom - 5};
  // At 0.96 a little of the rim colour beneath tints the plate.
  fillRoundedRect(canvas, inner, kRadius + 4, kPlate, 0.96);
}

}  // namespace bf
