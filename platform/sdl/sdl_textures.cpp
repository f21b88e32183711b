/*
 * Turns sprites, shrunk layers, font atlases and one white texel into textures on first request
 * and hands out pieces from its own storage. Sprites go through upload, which cuts wide strips,
 * and layers through adoptLayer, which holds one size of each. Sprites and fonts are known by
 * address, so one must not be replaced by another at the same address. A layer's piece holds only
 * until its size changes or endFrame drops it; endFrame has to run once a frame, as its count is
 * the clock for that.
 */
#include "platform/sdl/sdl_textures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/font.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "platform/sdl/texture_prep.hpp"

namespace bf {

namespace {}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  SDL_RendererInfo info{};
  // If the query fails, the limits keep their defaults of 4096.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // Zero means no limit; 16384 keeps one texture's memory sensible.
    maxWidth_ = info.max_texture_width > 0 ? info.max_texture_width : 16384;
    maxHeight_ = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  }
}

// SDL frees a renderer's textures along with it, so the cache must go before the renderer does.
TextureCache::~TextureCache() {
  for (auto& [sprite, pieces] : sprites_)
    for (auto& piece : pieces)
      if (piece.texture != nullptr) SDL_DestroyTexture(piece.texture);
  for (auto& [font, piece] : fonts_)
    if (piece.texture != nullptr) SDL_DestroyTexture(piece.texture);
  for (auto& [sprite, sized] : layers_)
    if (sized.piece.texture != nullptr) SDL_DestroyTexture(sized.piece.texture);
  if (white_.texture != nullptr) SDL_DestroyTexture(white_.texture);
}

SDL_Texture* TextureCache::create(int width, int height, const void* rgba, int pitch) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t == nullptr) return nullptr;
  SDL_UpdateTexture(t, nullptr, rgba, pitch);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

std::vector<TexturePiece> TextureCache::upload(const Sprite& sprite) {
  const Image& image = sprite.pixels();
  std::vector<TexturePiece> pieces;
  // Only the width is cut into pieces, so an image that is too tall fails as a whole.
  if (image.empty() || image.height > maxHeight_) {
    log_.error("The image " + sprite.name + " cannot be made into a texture");
    return pieces;
  }
  const int step = stripPieceWidth(image.width, sprite.frames, maxWidth_);
  for (int x0 = 0; x0 < image.width; x0 += step) {
    // The last piece takes what is left: a width of 1000 in steps of 400 gives 400, 400 and 200.
    const int width = std::min(step, image.width - x0);
    const RowSpan rows = rowsWorthKeeping(image, x0, width);
    const Image part = bleedEdges(image, x0, width, rows);
    SDL_Texture* t = create(width, part.height, part.rgba.data(), width * 4);
    if (t == nullptr) {
      log_.error("The image " + sprite.name + " cannot be made into a texture: " + SDL_GetError());
      // A strip is kept whole or not at all, so the pieces already made are given back.
      for (auto& p : pieces) SDL_DestroyTexture(p.texture);
      return {};
    }
    const bool reachesBottom = rows.bottom == image.height;
    const RowSpan partRows{0, part.height};
    int opaqueFrom = image.height;
    // The part's rows count from its own top, the piece's from the image's: with 20 rows cut off
    // above, row 30 of the part is row 50. If rows were cut off below, the image's bottom is clear
    // and opaqueFrom stays at its height.
    if (reachesBottom) opaqueFrom = rows.top + opaqueFromRow(part, partRows);
    pieces.push_back({t, x0, width, part.height, rows.top, image.height, rowsOpaque(part, partRows),
                      opaqueFrom});
  }
  sprite.releasePixels();  // the textures hold them now
  return pieces;
}

const TexturePiece* TextureCache::sprite(const Sprite& sprite, double u) {
  auto it = sprites_.find(&sprite);
  // A failed upload is stored too, as an empty list, so it is neither tried nor logged again.
  if (it == sprites_.end()) it = sprites_.emplace(&sprite, upload(sprite)).first;
  const auto& pieces = it->second;
  // Pieces run from left to right, so the first one ending past u holds it. With pieces 0 to 400
  // and 400 to 800, u = 400 falls in the second; a u beyond the strip gets the last.
  for (const TexturePiece& p : pieces)
    if (u < p.x0 + p.width) return &p;
  return pieces.empty() ? nullptr : &pieces.back();
}

const TexturePiece* TextureCache::layer(const Sprite& sprite, double scale) {
  const int density = std::max(1, sprite.density);
  // At a density of 2, a scale of 1.5 shrinks the image to 0.75 of its size, while 2 or more uses
  // the sprite's own texture.
  if (scale >= density) return this->sprite(sprite, 0);
  auto it = layers_.find(&sprite);
  if (it != layers_.end() && it->second.scale == scale) {
    it->second.lastDrawn = frame_;
    return it->second.piece.texture != nullptr ? &it->second.piece : nullptr;
  }
  const Image& image = sprite.pixels();
  if (image.empty() || image.width > maxWidth_ || image.height > maxHeight_)
    return this->sprite(sprite, 0);
  const TexturePiece* piece = adoptLayer(sprite, scale, shrinkLayer(image, scale / density));
  sprite.releasePixels();  // the texture holds them now
  return piece;
}

const TexturePiece* TextureCache::adoptLayer(const Sprite& sprite, double scale,
                                             const ShrunkLayer& layer, long keepFrames) {
  auto it = layers_.find(&sprite);
  if (it != layers_.end()) {
    if (it->second.scale == scale) return &it->second.piece;
    if (it->second.piece.texture != nullptr) SDL_DestroyTexture(it->second.piece.texture);
  }
  const Image& small = layer.small;
  // The texture has the shrunk size, but the piece gives its place in texels of the full image, as
  // for an unshrunk sprite.
  TexturePiece piece{create(small.width, small.height, small.rgba.data(), small.width * 4),
                     0,
                     layer.imageWidth,
                     layer.rows.bottom - layer.rows.top,
                     layer.rows.top,
                     layer.imageHeight,
                     layer.opaque,
                     layer.opaqueFrom};
  if (piece.texture == nullptr)
    log_.error("The image " + sprite.name + " cannot be made into a texture: " + SDL_GetError());
  else
    SDL_SetTextureScaleMode(piece.texture, SDL_ScaleModeNearest);
  SizedLayer& kept = layers_[&sprite];
  // A lastDrawn in the future delays the removal: adopted at frame 100 with keepFrames 600, an
  // undrawn layer stays through frame 880. Drawing it sets lastDrawn back to the current frame.
  kept = {scale, piece, frame_ + keepFrames};
  return piece.texture != nullptr ? &kept.piece : nullptr;
}

void TextureCache::endFrame() {
  ++frame_;
  for (auto it = layers_.begin(); it != layers_.end();) {
    // A layer last drawn at frame 100 survives the count of 280 and goes at 281.
    if (frame_ - it->second.lastDrawn <= kKeepUndrawnFrames) {
      ++it;
      continue;
    }
    if (it->second.piece.texture != nullptr) SDL_DestroyTexture(it->second.piece.texture);
    it = layers_.erase(it);
  }
}

const TexturePiece* TextureCache::font(const Font& font) {
  auto it = fonts_.find(&font);
  if (it == fonts_.end()) {
    const int height = std::max(1, font.atlasHeight());
    TexturePiece piece{nullptr, 0,     std::max(1, font.atlasWidth()), height, 0, height,
                       false,   height};
    if (!font.atlas().empty()) {
      const auto rgba = whiteWithCoverage(font.atlas());
      piece.texture =
          create(font.atlasWidth(), font.atlasHeight(), rgba.data(), font.atlasWidth() * 4);
      if (piece.texture == nullptr)
        log_.error(std::string("A font atlas cannot be made into a texture: ") + SDL_GetError());
    }
    // The entry is stored even without a texture, so an empty or failed atlas gives null from then
    // on.
    it = fonts_.emplace(&font, piece).first;
  }
  return it->second.texture != nullptr ? &it->second : nullptr;
}

const TexturePiece* TextureCache::white() {
  // A failure here is not remembered: the next call tries again.
  if (white_.texture == nullptr) {
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    white_.texture = create(1, 1, texel, 4);
    white_.opaque = true;
    white_.opaqueFrom = 0;
  }
  return white_.texture != nullptr ? &white_ : nullptr;
}

}  // namespace bf
