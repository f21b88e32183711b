#include "platform/sdl/render/mirror_copies.hpp"

#include <utility>

namespace bf {

namespace {

SDL_Texture* make(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace

// The copy is the texture's user data: the texture itself where none can be
// made, so that it is not tried again on every draw.
SDL_Texture* mirroredCopy(SDL_Renderer* renderer, SDL_Texture* texture) {
  auto* kept = static_cast<SDL_Texture*>(SDL_GetTextureUserData(texture));
  if (kept == nullptr) {
    SDL_Texture* made = make(renderer, texture);
    kept = made != nullptr ? made : texture;
    SDL_SetTextureUserData(texture, kept);
  }
  return kept != texture ? kept : nullptr;
}

void releaseMirroredCopy(SDL_Texture* texture) {
  auto* kept = static_cast<SDL_Texture*>(SDL_GetTextureUserData(texture));
  if (kept != nullptr && kept != texture) SDL_DestroyTexture(kept);
  SDL_SetTextureUserData(texture, nullptr);
}

namespace {

// Drawn once through the flipping path into a texture of its own, texel
// for texel, with the source's blend and tint set aside meanwhile.
SDL_Texture* make(SDL_Renderer* renderer, SDL_Texture* texture) {
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(texture, &scaleMode);
  SDL_SetTextureScaleMode(copy, scaleMode);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  const bool drawn =
      SDL_SetRenderTarget(renderer, copy) == 0 &&
      SDL_RenderCopyEx(renderer, texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL) == 0;
  SDL_SetRenderTarget(renderer, target);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (!drawn) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

}  // namespace

bool mirroredAcross(const std::array<SDL_Vertex, 4>& c) {
  const bool upright = c[0].position.y == c[1].position.y && c[0].position.x == c[3].position.x &&
                       c[0].tex_coord.y == c[1].tex_coord.y;
  return upright && (c[1].position.x - c[0].position.x) * (c[1].tex_coord.x - c[0].tex_coord.x) < 0;
}

void drawFromMirroredCopy(std::array<SDL_Vertex, 4>& c) {
  for (SDL_Vertex& v : c) v.tex_coord.x = 1 - v.tex_coord.x;
  std::swap(c[0], c[1]);
  std::swap(c[2], c[3]);
}

}  // namespace bf
