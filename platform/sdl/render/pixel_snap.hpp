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

// A GL fills the pixels whose centres a shape covers, and one whose centre
// lies exactly on an edge by a rule that sees the window and a texture drawn
// into (the cached backdrop) upside down from each other: the row under an
// image ending at a pixel's middle would be filled in one and not the other.
// Moved a hair up and to the left off pixel centres, such edges leave those
// pixels out in both, as SDL's software renderer does.
void keepOffPixelCentres(std::vector<SDL_Vertex>& corners);

// Whether `renderer` is SDL's software one, which needs the snapping.
bool isSoftwareRenderer(SDL_Renderer* renderer);
// The pixel format textures are best kept in for `renderer`: on SDL's
// software renderer, one whose colours lie as the window's do (copied and
// blended without reordering them, through its faster paths), else RGBA
// bytes as the images are decoded. `opaque` asks for one without alpha
// where the window has none (a copy of it is then a plain copy of memory).
Uint32 texturePixelFormat(SDL_Renderer* renderer, bool opaque = false);

}  // namespace bf
