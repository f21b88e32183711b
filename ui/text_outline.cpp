/*
 * Gives text a black outline by drawing black copies around the anchor and then the face on top;
 * the order matters, since the copies would cover the face. The three public functions share
 * outlineInBlack and differ in the face: current colour, two-colour gradient, or gradient turned
 * by an angle.
 */
#include "ui/text_outline.hpp"

#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"

namespace bf {

namespace {

constexpr int kDirections = 8;  // dprecision
constexpr int kDistances = 2;   // lprecision

// The ring of black copies, offset in the screen's axes; each copy turned by
// `angle` about its own anchor.
void drawOutlineRing(Canvas& canvas, double x, double y, double outline, double angle,
                     std::string_view text) {
  for (int d = 0; d < kDirections; ++d) {
    const double theta = d * (2 * std::numbers::pi / kDirections);
    for (int l = 1; l <= kDistances; ++l) {
      // With an outline of 2 the copies lie 1 and then 2 units out.
      const double r = outline * l / kDistances;
      // Screen y grows downwards, hence the minus: d = 2 is a quarter turn and puts the copy
      // straight above the anchor.
      canvas.drawTextTransformed(x + r * std::cos(theta), y - r * std::sin(theta), text, 1, angle);
    }
  }
}

void outlineInBlack(Canvas& canvas, double x, double y, double outline, double angle,
                    std::string_view text) {
  const int remembered = canvas.state().colour;
  canvas.state().colour = 0;
  drawOutlineRing(canvas, x, y, outline, angle, text);
  // Must be restored before the face is drawn, because draw_text_outline's face uses the current
  // colour.
  canvas.state().colour = remembered;
}

}  // namespace

void draw_text_outline(Canvas& canvas, double x, double y, double outline, std::string_view text) {
  outlineInBlack(canvas, x, y, outline, 0, text);
  canvas.drawText(x, y, text);
}

void draw_text_outline_grad(Canvas& canvas, double x, double y, double outline, int col1, int col2,
                            std::string_view text) {
  outlineInBlack(canvas, x, y, outline, 0, text);
  canvas.drawTextColour(x, y, text, col1, col1, col2, col2, 1);
}

void draw_text_outline_grad2(Canvas& canvas, double x, double y, double outline, double angle,
                             int col1, int col2, std::string_view text) {
  outlineInBlack(canvas, x, y, outline, angle, text);
  canvas.drawTextColour(x, y, text, col1, col1, col2, col2, 1, angle);
}

}  // namespace bf
