#pragma once

#include <string_view>

namespace bf {

class Canvas;

// Texts with a thin black outline: 16 black copies in 8 directions at two
// distances (outline/2 and outline), then the face on top. Font and
// alignment are the canvas's current ones; the current colour is restored.
void draw_text_outline(Canvas& canvas, double x, double y, double outline, std::string_view text);
void draw_text_outline_grad(Canvas& canvas, double x, double y, double outline, int col1, int col2,
                            std::string_view text);
void draw_text_outline_grad2(Canvas& canvas, double x, double y, double outline, double angle,
                             int col1, int col2, std::string_view text);

}  // namespace bf
