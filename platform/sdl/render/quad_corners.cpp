/*
 * Turns a quad in logical units into the four vertices a batch takes, and where the rules ask for
 * it swaps a mirrored quad onto a mirrored copy of its texture.
 */
#include "platform/sdl/render/quad_corners.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/mirror_copies.hpp"

namespace bf {

namespace {

SDL_Color vertexColour(int colour, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return {static_cast<Uint8>(colourRed(colour)), static_cast<Uint8>(colourGreen(colour)),
          static_cast<Uint8>(colourBlue(colour)), a};
}

}  // namespace

std::array<SDL_Vertex, 4> cornersOf(const Quad& q, const TexturePiece& piece, double alpha) {
  // The middle of the u range picks the frame, as either end may lie right on the border between
  // two frames.
  const int frame = piece.frameAt((q.u0 + q.u1) / 2);
  const float us[2] = {piece.textureU(q.u0, frame), piece.textureU(q.u1, frame)};
  const float vs[2] = {static_cast<float>((q.v0 - piece.y0) / piece.height),
                       static_cast<float>((q.v1 - piece.y0) / piece.height)};
  std::array<SDL_Vertex, 4> v{};
  for (int i = 0; i < 4; ++i) {
    v[i].position = {static_cast<float>(q.x[i]), static_cast<float>(q.y[i])};
    v[i].color = vertexColour(q.colour[i], alpha);
    // Corners run clockwise from the top-left: 1 and 2 take the right u, 2 and 3 the bottom v.
    v[i].tex_coord = {us[i == 1 || i == 2 ? 1 : 0], vs[i >= 2 ? 1 : 0]};
  }
  return v;
}

SDL_Texture* unmirrored(TextureCache& textures, const RasterRules& rules, SDL_Texture* texture,
                        std::array<SDL_Vertex, 4>& corners) {
  if (!rules.copiesMirrored() || texture == nullptr || !mirroredAcross(corners)) return texture;
  SDL_Texture* mirrored = textures.mirrored(texture);
  // Without a copy the corners must stay untouched, as they still match the original texture.
  if (mirrored == nullptr) return texture;
  drawFromMirroredCopy(corners);
  return mirrored;
}

}  // namespace bf
