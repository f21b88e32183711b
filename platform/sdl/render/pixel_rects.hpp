#pragma once

#include <SDL.h>

#include <vector>

namespace bf {

// Rectangles of whole output pixels, as the canvas keeps track of what it
// must draw again.

// The parts of `area` outside every rectangle of `cut`, as rectangles.
void subtractRects(const SDL_Rect& area, const std::vector<SDL_Rect>& cut,
                   std::vector<SDL_Rect>& out, std::vector<SDL_Rect>& scratch);
// Touching or overlapping rectangles merged into their bounds, until none
// touch: what is left covers every pixel it did, each pixel once.
void mergeTouching(std::vector<SDL_Rect>& rects);
// All of them replaced by the bounds of them all (at least one is given).
void collapseRects(std::vector<SDL_Rect>& rects);
long areaOfRects(const std::vector<SDL_Rect>& rects);

}  // namespace bf
