/*
 * Keeps a composed copy of the background layers and tells how much of it still holds.
 * frameLayers() comes first in a frame, since the checks compare the layers it stores with those
 * last composed. A full compose runs from beginComposing() to endComposing(), and the texture
 * counts as valid only after the latter; a partial update redraws parts of a texture that is
 * already valid. copyExcept() then copies the result to the window, which endComposing() has made
 * the render target again.
 */
#include "platform/sdl/render/backdrop_cache.hpp"

#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

// The textures belong to this class but live in the renderer, which must not be destroyed before
// it.
BackdropCache::~BackdropCache() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (parts_ != nullptr) SDL_DestroyTexture(parts_);
}

void BackdropCache::frameLayers(const Letterbox& box, const std::vector<Layer>& layers) {
  previous_.swap(layers_);
  layers_.assign(layers.begin(), layers.end());
  previousBox_ = box_;
  box_ = box;
  stillFrames_ = layers_ == previous_ && box_ == previousBox_ ? stillFrames_ + 1 : 0;
  const bool sameLayers = layers_.size() == previous_.size() && box_ == previousBox_;
  slowDrift_ = sameLayers && movedBefore_.size() == layers_.size();
  movedBefore_.resize(layers_.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const bool moved = !sameLayers || !(layers_[i] == previous_[i]);
    // A layer that moves in two frames running ends the slow drift: moves in frames 10 and 12
    // pass, moves in 12 and 13 do not. After a change of window or layer count every layer is
    // marked as moved, so a move in the next frame ends it too.
    if (moved && movedBefore_[i] != 0) slowDrift_ = false;
    movedBefore_[i] = moved ? 1 : 0;
  }
}

bool BackdropCache::upToDate() const {
  return valid_ && layers_ == composed_ && box_ == composedBox_;
}

bool BackdropCache::onlyMoved() const {
  if (!valid_ || !(box_ == composedBox_) || layers_.size() != composed_.size()) return false;
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (!layers_[i].sameImage(composed_[i])) return false;
  return true;
}

bool BackdropCache::beginComposing() {
  const Letterbox& box = box_;
  // Cleared before anything can fail, so a texture left half made is not taken for a backdrop.
  valid_ = false;
  if (texture_ == nullptr || width_ != box.outputWidth || height_ != box.outputHeight) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, texturePixelFormat(renderer_, true),
                                 SDL_TEXTUREACCESS_TARGET, box.outputWidth, box.outputHeight);
    if (texture_ == nullptr) return false;
    width_ = box.outputWidth;
    height_ = box.outputHeight;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  composed_ = layers_;
  composedBox_ = box;
  return true;
}

bool BackdropCache::beginUpdating() {
  if (!onlyMoved()) return false;
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

bool BackdropCache::beginPart() {
  if (!onlyMoved()) return false;
  if (parts_ == nullptr || partsWidth_ != width_ || partsHeight_ != height_) {
    if (parts_ != nullptr) SDL_DestroyTexture(parts_);
    parts_ = SDL_CreateTexture(renderer_, texturePixelFormat(renderer_, true),
                               SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (parts_ == nullptr) return false;
    partsWidth_ = width_;
    partsHeight_ = height_;
    SDL_SetTextureBlendMode(parts_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(parts_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer_, parts_) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

double BackdropCache::endPart(const SDL_Rect& part) {
  SDL_SetRenderTarget(renderer_, texture_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Source and target rectangles are the same and blending is off, so the part replaces the old
  // pixels one for one.
  SDL_RenderCopy(renderer_, parts_, &part, &part);
  return static_cast<double>(part.w) * part.h;
}

void BackdropCache::endComposing() {
  SDL_SetRenderTarget(renderer_, nullptr);
  valid_ = true;
}

double BackdropCache::copyExcept(const std::vector<SDL_Rect>& covered, const SDL_Rect* within) {
  if (texture_ == nullptr) return 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect whole{0, 0, width_, height_};
  SDL_Rect area = whole;
  if (within != nullptr && !SDL_IntersectRect(within, &whole, &area)) return 0;
  subtractRects(area, covered, pieces_, split_);
  double copied = 0;
  for (const SDL_Rect& r : pieces_) {
    SDL_RenderCopy(renderer_, texture_, &r, &r);
    copied += static_cast<double>(r.w) * r.h;
  }
  return copied;
}

}  // namespace bf
