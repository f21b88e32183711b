#pragma once

#include <SDL.h>

#include <array>

#include "engine/quad.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/sdl_textures.hpp"

namespace bf {

// A quad's corners as the batches take them: logical positions, colours
// with `alpha`, and texture coordinates 0..1 of the piece's texture.
std::array<SDL_Vertex, 4> cornersOf(const Quad& q, const TexturePiece& piece, double alpha);

// SDL's software renderer flips a mirrored image slowly on every copy: where
// the rules say so, it is drawn from a mirrored copy of its texture, the
// copy returned and `corners` made its quad (else `texture` as it is).
SDL_Texture* unmirrored(TextureCache& textures, const RasterRules& rules, SDL_Texture* texture,
                        std::array<SDL_Vertex, 4>& corners);

}  // namespace bf
