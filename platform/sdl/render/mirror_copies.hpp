#pragma once

#include <SDL.h>

#include <array>

namespace bf {

// SDL's software renderer draws an image mirrored left to right through a
// slow path that flips it anew on every copy. A mirrored copy of the
// texture, made once and kept on the texture itself (so that a texture made
// again never finds another's copy), is drawn instead as a plain copy.
//
// The texture mirrored; null if that cannot be made.
SDL_Texture* mirroredCopy(SDL_Renderer* renderer, SDL_Texture* texture);
// Lets the texture's copy go; to be called before the texture itself goes.
void releaseMirroredCopy(SDL_Texture* texture);

// Whether an upright quad, clockwise from its top-left, shows its texture
// mirrored left to right.
bool mirroredAcross(const std::array<SDL_Vertex, 4>& corners);
// The quad drawn from its texture's mirrored copy: the same picture, with
// corners clockwise from the top-left again.
void drawFromMirroredCopy(std::array<SDL_Vertex, 4>& corners);

}  // namespace bf
