#pragma once

#include "canvas.hpp"
#include "shape.hpp"

namespace art {

// Every brick is 80x40 units; bricks in a wall leave a hairline between them.
constexpr float kBrickW = 80, kBrickH = 40;
Shape brickShape();
// The portal's vortex, filling `shape`.
void drawVortex(Canvas& canvas, const Shape& shape, float arms);
// The editor marks drawn over a brick: moves sideways, moves up and down, hidden.
void drawSidewaysMark(Canvas& canvas, Vec2 centre, float scale);
void drawUpDownMark(Canvas& canvas, Vec2 centre, float scale);
void drawHiddenMark(Canvas& canvas, Vec2 centre, float scale);

}  // namespace art
