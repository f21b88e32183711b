#include "platform/sdl/render/texture_stage.hpp"

#include <algorithm>
#include <utility>

#include "engine/sprite.hpp"

namespace bf {

namespace {

// A layer got ready ahead waits this long to be drawn before it is let go.
constexpr long kPreparedKeepFrames = 60 * 60;

}  // namespace

TextureStage::TextureStage(SDL_Renderer* renderer, Log& log, const RasterRules& rules)
    : rules_(rules), textures_(renderer, log) {}

void TextureStage::prepareImage(const Sprite& sprite) {
  if (kShrinkImages) wantedImages_.push_back(&sprite);
  if (rules_.copiesTurned()) textures_.readyTurnedCopies();
}

int TextureStage::imagesBeingPrepared() const {
  return static_cast<int>(wanted_.size() + wantedImages_.size() + preparer_.onTheirWay());
}

void TextureStage::beginFrame(const Letterbox& box) {
  if (kShrinkImages && textures_.setScale(box.scale))
    textures_.spritesNotAt(box.scale, wantedImages_);
  takePrepared(box.scale);
}

// Layers and images asked for are handed to the preparer at the scale the
// window now draws at; those it has made ready become textures (one made for
// another scale, the window having changed since, is asked for again).
void TextureStage::takePrepared(double scale) {
  for (const Sprite* s : wanted_)
    if (layerResized(*s, scale) && !textures_.hasLayer(*s, scale)) preparer_.ask(*s, scale);
  wanted_.clear();
  for (const Sprite* s : wantedImages_)
    if (kShrinkImages && !textures_.hasSprite(*s, scale))
      preparer_.askImage(*s, scale, textures_.maxTextureWidth());
  wantedImages_.clear();
  preparer_.takeReady(ready_);
  for (LayerPreparer::Ready& r : ready_) {
    if (r.pieces.empty()) continue;
    if (r.scale != scale)
      (r.layer ? wanted_ : wantedImages_).push_back(r.sprite);
    else if (kShrinkImages && !r.layer)
      textures_.adoptSprite(*r.sprite, r.scale, std::move(r.pieces));
    else
      textures_.adoptLayer(*r.sprite, r.scale, std::move(r.pieces[0]), kPreparedKeepFrames);
  }
  ready_.clear();
}

}  // namespace bf
