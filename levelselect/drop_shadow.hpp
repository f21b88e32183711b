#pragma once

namespace bf {

class Canvas;
class Entity;

// Draws the entity's current image in black at half alpha, moved by
// (dx, dy), then the image itself over it.
void drawWithDropShadow(Canvas& canvas, const Entity& entity, double dx = 10, double dy = 10);

}  // namespace bf
