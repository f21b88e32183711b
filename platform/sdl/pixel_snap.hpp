#pragma once

#include <SDL.h>

#include <vector>

namespace bf {

// SDL's software renderer draws an upright rectangle from its corners cut to
// whole pixels, where a GL fills the pixels whose centres it covers: an edge
// half a pixel further is a pixel further on one and not the other. Snapped
// here to the pixels a GL would fill, upright quads (four corners each, in
// output pixels, clockwise from the top-left) look the same on both, and a
// texture drawn at its own size is copied texel for texel, not scaled.
// Turned quads are left as they are.
void snapUprightQuads(std::vector<SDL_Vertex>& corners);

// Whether `renderer` is SDL's software one, which needs the snapping.
bool isSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace bf
