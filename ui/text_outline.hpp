#pragma once

#include <string_view>

namespace bf {

class Canvas;
struct TextDraw;

// Texts with a thin black outline: 16 black copies in 8 directions at two
// distances (outline/2 and outline), then the face on top.
// The text as `face` says (its font, alignment, alpha and turn for the
// copies too), leaving the canvas's state alone.
void drawOutlinedText(Canvas& canvas, const TextDraw& face, double outline);
// In the canvas's current font, alignment and alpha; the face in the
// current colour or in the gradient given.
void draw_text_outline(Canvas& canvas, double x, double y, double outline, std::string_view text);
void draw_text_outline_grad(Canvas& canvas, double x, double y, double outline, int col1, int col2,
                            std::string_view text);
void draw_text_outline_grad2(Canvas& canvas, double x, double y, double outline, double angle,
                             int col1, int col2, std::string_view text);

}  // namespace bf
