#pragma once

#include <string_view>

#include "engine/rect.hpp"

namespace bf {

class Canvas;

// A labelled button of the game's panels: a rounded plate with its text
// centred on it, in font36. Leaves the drawing state as it found it.
void drawPanelButton(Canvas& canvas, const Rect& box, std::string_view label, bool lit = true);

// The dark rounded plate the panels stand on.
void drawPanelPlate(Canvas& canvas, const Rect& box);

}  // namespace bf
