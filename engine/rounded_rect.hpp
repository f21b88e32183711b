#pragma once

#include "engine/rect.hpp"

namespace bf {

class Canvas;

// A filled rectangle with rounded corners, made of flat strips: no image is
// needed and the strips batch with any other flat colour.
void fillRoundedRect(Canvas& canvas, const Rect& r, double radius, int colour, double alpha);

}  // namespace bf
