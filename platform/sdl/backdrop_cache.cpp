/*
 * Keeps the backdrop's layers composed in a texture the size of the output, so that an unchanged
 * backdrop can be copied instead of drawn again. beginFrame and endFrame bracket a frame's list of
 * layers and track how it changes; upToDate and onlyMoved compare the list with the one last
 * composed. Drawing into the cache starts with beginComposing, beginUpdating or beginPart, and
 * endComposing gives the renderer back to the screen. A part is drawn in a second texture, and
 * endPart copies it into the first.
 */
#include "platform/sdl/backdrop_cache.hpp"

namespace bf {

namespace {

bool sameBox(const Letterbox& a, const Letterbox& b) {
  return a.left == b.left && a.top == b.top && a.scale == b.scale &&
         a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight;
}

}  // namespace

BackdropCache::~BackdropCache() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (parts_ != nullptr) SDL_DestroyTexture(parts_);
}

void BackdropCache::beginFrame(const Letterbox& box) {
  // The swap keeps last frame's list for endFrame to compare with and reuses the memory of the
  // older one.
  previous_.swap(layers_);
  layers_.clear();
  previousBox_ = box_;
  box_ = box;
}

bool BackdropCache::upToDate() const {
  return valid_ && layers_ == composed_ && sameBox(box_, composedBox_);
}

// True when the same images stand in the same order in the same letterbox, wherever they are now;
// an unmoved backdrop passes too.
bool BackdropCache::onlyMoved() const {
  if (!valid_ || !sameBox(box_, composedBox_) || layers_.size() != composed_.size()) return false;
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (!layers_[i].sameImage(composed_[i])) return false;
  return true;
}

// Counts the frames in a row without any change, and notes which layers moved.
void BackdropCache::endFrame() {
  stillFrames_ = layers_ == previous_ && sameBox(box_, previousBox_) ? stillFrames_ + 1 : 0;
  const bool sameLayers = layers_.size() == previous_.size() && sameBox(box_, previousBox_);
  slowDrift_ = sameLayers && movedBefore_.size() == layers_.size();
  movedBefore_.resize(layers_.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const bool moved = !sameLayers || !(layers_[i] == previous_[i]);
    // A layer that moved in two frames running ends the slow drift. One that moves every other
    // frame gives 1, 0, 1, 0 and keeps it; after a change of box or layer count all are marked as
    // moved.
    if (moved && movedBefore_[i] != 0) slowDrift_ = false;
    movedBefore_[i] = moved ? 1 : 0;
  }
}

bool BackdropCache::beginComposing() {
  const Letterbox& box = box_;
  // Stays false until endComposing, so a failure below, or a half-drawn texture, is not taken for
  // a finished backdrop.
  valid_ = false;
  if (texture_ == nullptr || width_ != box.outputWidth || height_ != box.outputHeight) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 box.outputWidth, box.outputHeight);
    if (texture_ == nullptr) return false;
    width_ = box.outputWidth;
    height_ = box.outputHeight;
    // Copies replace the pixels under them, alpha included, instead of blending with them.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Remembers what the texture is about to show; upToDate and onlyMoved compare against this.
  composed_ = layers_;
  composedBox_ = box;
  return true;
}

// Opens the finished texture for more drawing without marking it invalid, so it must still match
// the current layers.
bool BackdropCache::beginUpdating() {
  if (!upToDate()) return false;
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

bool BackdropCache::beginPart() {
  if (!upToDate()) return false;
  if (parts_ == nullptr || partsWidth_ != width_ || partsHeight_ != height_) {
    if (parts_ != nullptr) SDL_DestroyTexture(parts_);
    parts_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               width_, height_);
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

// Leaves the renderer on the main texture, ready for another part or for endComposing. Returns the
// number of pixels copied.
double BackdropCache::endPart(const SDL_Rect& part) {
  SDL_SetRenderTarget(renderer_, texture_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, parts_, &part, &part);
  return static_cast<double>(part.w) * part.h;
}

void BackdropCache::endComposing() {
  SDL_SetRenderTarget(renderer_, nullptr);
  valid_ = true;
}

// Copies the backdrop to the current target except where the covered rectangles lie, and returns
// the pixels copied.
double BackdropCache::copyExcept(const std::vector<SDL_Rect>& covered) {
  if (texture_ == nullptr) return 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  subtractRects({0, 0, width_, height_}, covered, pieces_, split_);
  double copied = 0;
  for (const SDL_Rect& r : pieces_) {
    SDL_RenderCopy(renderer_, texture_, &r, &r);
    copied += static_cast<double>(r.w) * r.h;
  }
  return copied;
}

// Cuts each rectangle in turn out of the pieces left so far; the pieces never overlap. Taking {20,
// 30, 40, 50} from a 100 by 100 area leaves 100x30 above, 100x20 below, 20x50 left and 40x50
// right: 8000 pixels, which is 10000 less the 2000 cut. The two vectors trade places after each
// cut, so they must be different objects.
void subtractRects(const SDL_Rect& area, const std::vector<SDL_Rect>& cut,
                   std::vector<SDL_Rect>& out, std::vector<SDL_Rect>& scratch) {
  out.clear();
  out.push_back(area);
  for (const SDL_Rect& c : cut) {
    scratch.clear();
    for (const SDL_Rect& r : out) {
      SDL_Rect inside;
      if (!SDL_IntersectRect(&r, &c, &inside)) {
        scratch.push_back(r);
        continue;
      }
      // Above, below, then left and right of the cut, within r.
      if (inside.y > r.y) scratch.push_back({r.x, r.y, r.w, inside.y - r.y});
      const int rb = r.y + r.h, ib = inside.y + inside.h;
      if (rb > ib) scratch.push_back({r.x, ib, r.w, rb - ib});
      if (inside.x > r.x) scratch.push_back({r.x, inside.y, inside.x - r.x, inside.h});
      const int rr = r.x + r.w, ir = inside.x + inside.w;
      if (rr > ir) scratch.push_back({ir, inside.y, rr - ir, inside.h});
    }
    out.swap(scratch);
  }
}

}  // namespace bf
