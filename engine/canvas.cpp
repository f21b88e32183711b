/*
 * Canvas helpers that forward to the backend's virtual primitives, the text and shape ones filling
 * in from the current draw state whatever the caller does not pass.
 */
#include "engine/canvas.hpp"

namespace bf {

void Canvas::fillWindow(int colour, double alpha) {
  const Rect v = view();
  // Without this the fill would be cut at the play area's edges; it is switched back off so that
  // later drawing is cut again.
  setBeyondPlayArea(true);
  rect(v.left, v.top, v.right, v.bottom, false, colour, alpha);
  setBeyondPlayArea(false);
}

void Canvas::drawText(double x, double y, std::string_view text) {
  drawTextTransformed(x, y, text, 1, 0);
}

void Canvas::drawTextTransformed(double x, double y, std::string_view text, double scale,
                                 double angle) {
  const int c = state_.colour;
  // The "this->" is needed because the parameter hides the method of the same name. One colour
  // goes to all four corners, so the text is plain.
  this->text({state_.font,
              text,
              x,
              y,
              state_.halign,
              state_.valign,
              angle,
              scale,
              {c, c, c, c},
              state_.alpha});
}

void Canvas::drawTextColour(double x, double y, std::string_view text, int topLeft, int topRight,
                            int bottomRight, int bottomLeft, double alpha, double angle) {
  // The alpha passed in is used in place of the state's.
  this->text({state_.font,
              text,
              x,
              y,
              state_.halign,
              state_.valign,
              angle,
              1,
              {topLeft, topRight, bottomRight, bottomLeft},
              alpha});
}

void Canvas::drawRect(double x1, double y1, double x2, double y2, bool outline) {
  rect(x1, y1, x2, y2, outline, state_.colour, state_.alpha);
}

void Canvas::drawLineWidth(double x1, double y1, double x2, double y2, double width) {
  line(x1, y1, x2, y2, width, state_.colour, state_.alpha);
}

}  // namespace bf
