#include "ui/text_outline.hpp"

#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"

namespace bf {

namespace {

constexpr int kDirections = 8;  // dprecision
constexpr int kDistances = 2;   // lprecision

// The ring of black copies of `face` (at its alpha), offset in the screen's
// axes; each copy turned about its own anchor.
void outlineInBlack(Canvas& canvas, TextDraw copy, double outline) {
  const double x = copy.x, y = copy.y;
  copy.corners = {kBlack, kBlack, kBlack, kBlack};
  copy.scale = 1;
  for (int d = 0; d < kDirections; ++d) {
    const double theta = d * (2 * std::numbers::pi / kDirections);
    for (int l = 1; l <= kDistances; ++l) {
      const double r = outline * l / kDistances;
      copy.x = x + r * std::cos(theta);
      copy.y = y - r * std::sin(theta);
      canvas.text(copy);
    }
  }
}

// The face in the canvas's current font and alignment.
TextDraw faceOf(const Canvas& canvas, double x, double y, std::string_view text, double angle,
                int top, int bottom, double alpha) {
  const DrawState& s = canvas.state();
  return {s.font, text, x, y, s.halign, s.valign, angle, 1, {top, top, bottom, bottom}, alpha};
}

// The current alpha for the outline, the face's own for the face.
void outlineWithStateAlpha(Canvas& canvas, const TextDraw& face, double outline) {
  TextDraw ring = face;
  ring.alpha = canvas.state().alpha;
  outlineInBlack(canvas, ring, outline);
  canvas.text(face);
}

}  // namespace

void drawOutlinedText(Canvas& canvas, const TextDraw& face, double outline) {
  outlineInBlack(canvas, face, outline);
  canvas.text(face);
}

void draw_text_outline(Canvas& canvas, double x, double y, double outline, std::string_view text) {
  const int c = canvas.state().colour;
  drawOutlinedText(canvas, faceOf(canvas, x, y, text, 0, c, c, canvas.state().alpha), outline);
}

void draw_text_outline_grad(Canvas& canvas, double x, double y, double outline, int col1, int col2,
                            std::string_view text) {
  outlineWithStateAlpha(canvas, faceOf(canvas, x, y, text, 0, col1, col2, 1), outline);
}

void draw_text_outline_grad2(Canvas& canvas, double x, double y, double outline, double angle,
                             int col1, int col2, std::string_view text) {
  outlineWithStateAlpha(canvas, faceOf(canvas, x, y, text, angle, col1, col2, 1), outline);
}

}  // namespace bf
