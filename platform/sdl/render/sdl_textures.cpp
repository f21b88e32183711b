/*
 * Turns sprites, background layers and font atlases into SDL textures on first use and keeps them,
 * keyed by the object they came from, until they are replaced, dropped or the cache ends. A lookup
 * that misses prepares texels, passes them through one upload routine and stores the result,
 * failures included, so that a sprite, layer or font that cannot be made is not tried again at
 * each draw. Textures prepared elsewhere enter the same maps through the adopt methods. Sizes
 * follow the window's scale, and a frame counter, advanced once at each frame's end, decides when
 * a changed scale has settled and when an undrawn layer is let go.
 */
#include "platform/sdl/render/sdl_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/font.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/texture_prep.hpp"

namespace bf {

// Clamped because a `u` on the piece's right edge would count as one frame too many: with four
// frames of 100, `u - x0` = 400 gives 4 and is brought back to 3.
int TexturePiece::frameAt(double u) const {
  if (!kShrinkImages || frameWidth <= 0) return 0;
  const int frames = width / frameWidth;
  return std::clamp(static_cast<int>(std::floor((u - x0) / frameWidth)), 0, frames - 1);
}

// Each shrunk frame has a spare texel on either side, hence the + 2 and + 1. With frameWidth 100
// and frameTexels 50, `u - x0` = 150 in frame 1 is 25 texels in, at texel 1 * 52 + 1 + 25 = 78.
// The caller names the frame because an edge belongs to two: 200 is texel 103 as the end of frame
// 1 but 105 as the start of frame 2.
float TexturePiece::textureU(double u, int frame) const {
  if (!kShrinkImages || frameWidth <= 0) return static_cast<float>((u - x0) / width);
  const double within =
      (u - x0 - static_cast<double>(frame) * frameWidth) * frameTexels / frameWidth;
  return static_cast<float>((frame * (frameTexels + 2) + 1 + within) / textureWidth);
}

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), log_(log), format_(texturePixelFormat(renderer)) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // Zero means no limit; 16384 keeps one texture's memory sensible.
    maxWidth_ = info.max_texture_width > 0 ? info.max_texture_width : 16384;
    maxHeight_ = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  }
}

// The pieces hold bare texture pointers, so each is released by hand. The renderer must still
// exist here: SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
  for (auto& [sprite, sized] : sprites_) destroy(sized.pieces);
  dropFonts();
  for (auto& [sprite, sized] : layers_)
    if (sized.piece.texture != nullptr) release(sized.piece.texture);
  if (white_.texture != nullptr) release(white_.texture);
}

// The texels are put in the texture's order where they are, and so are
// not the caller's to use again: a layer's 10 MB at 720x1280 then needs no
// second buffer as large beside it and the texture.
SDL_Texture* TextureCache::create(int width, int height, std::uint8_t* rgba) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t == nullptr) return nullptr;
  ++changes_;
  if (format_ != SDL_PIXELFORMAT_RGBA32) {
    // Red and blue swapped, a word at a time (SDL's own conversion takes a
    // few milliseconds over a layer, at a level's start).
    const std::size_t texels = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < texels; ++i) {
      // Copied out and back with memcpy, as a byte buffer may not be read through a word pointer.
      // 0x11223344 becomes 0x11443322: the first and third bytes stay and the other two change
      // places.
      Uint32 texel;
      std::memcpy(&texel, rgba + 4 * i, 4);
      texel = (texel & 0xFF00FF00u) | (texel >> 16 & 0xFFu) | (texel & 0xFFu) << 16;
      std::memcpy(rgba + 4 * i, &texel, 4);
    }
  }
  SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

void TextureCache::cannotMake(const Sprite& sprite, const char* why) {
  std::string line = "The image " + sprite.name + " cannot be made into a texture";
  if (*why != '\0') line += std::string(": ") + why;
  log_.error(line);
}

// Textures made from this one are dealt with first, while its handle is still valid; SDL may later
// give the same address to a new texture. The change count goes up here as it does in `create`, so
// a texture replaced by another still shows as a change.
void TextureCache::release(SDL_Texture* texture) {
  ++changes_;
  releaseMirroredCopy(texture);
  turned_.forget(texture);
  SDL_DestroyTexture(texture);
}

void TextureCache::destroy(std::vector<TexturePiece>& pieces) {
  for (auto& p : pieces)
    if (p.texture != nullptr) release(p.texture);
  pieces.clear();
}

// True in one frame only, when the scale has held for exactly kScaleSettleFrames; a further change
// starts the wait again. It has to be called every frame, since the test is for equality and a
// skipped frame could miss it. Until then fonts already made keep their old size, so a window
// being dragged does not bake them at each step.
bool TextureCache::setScale(double scale) {
  if (scale != scale_) {
    scale_ = scale;
    scaleSince_ = frame_;
    return false;
  }
  if (frame_ - scaleSince_ != kScaleSettleFrames) return false;
  dropFonts(scale_);  // made again at the new scale when next drawn
  return true;
}

// A `keep` of zero drops every font; otherwise those already made at that scale stay, such as one
// first drawn while the scale was settling.
void TextureCache::dropFonts(double keep) {
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (keep != 0 && it->second.scale == keep) {
      ++it;
      continue;
    }
    if (it->second.piece.texture != nullptr) release(it->second.piece.texture);
    it = fonts_.erase(it);
  }
}

void TextureCache::spritesNotAt(double scale, std::vector<const Sprite*>& out) const {
  for (const auto& [sprite, sized] : sprites_)
    if (sized.scale != scale) out.push_back(sprite);
}

// All or nothing: if one piece fails, those made before it are destroyed and the result is empty.
// The prepared texels may have been reordered in place by `create`, so they cannot be uploaded a
// second time.
std::vector<TexturePiece> TextureCache::makeTextures(const Sprite& sprite,
                                                     std::vector<PreparedPiece>& prepared) {
  std::vector<TexturePiece> pieces;
  for (PreparedPiece& p : prepared) {
    Image& t = p.texels;
    SDL_Texture* texture = create(t.width, t.height, t.rgba.data());
    if (texture == nullptr) {
      // Reported before the clean-up, whose own SDL calls could replace the error text.
      cannotMake(sprite, SDL_GetError());
      destroy(pieces);
      return {};
    }
    pieces.push_back({texture, p.x0, p.width, p.height, p.y0, p.imageHeight, p.opaque, p.opaqueFrom,
                      p.frameWidth, p.frameTexels, t.width, t.height, p.opaqueBox});
  }
  return pieces;
}

// Only the height is checked against the limit, as a wide strip is divided into pieces. A failure
// returns an entry without pieces, which `sprite` stores like any other.
TextureCache::SizedSprite TextureCache::upload(const Sprite& sprite) {
  const Image& image = sprite.pixels();
  if (image.empty() || image.height > maxHeight_) {
    cannotMake(sprite, "");
    return {scale_, {}};
  }
  const double pixelsPerTexel = scale_ / std::max(1, sprite.density);
  std::vector<PreparedPiece> prepared =
      prepareStrip(image, sprite.frames, maxWidth_, pixelsPerTexel);
  sprite.releasePixels();  // the pieces hold them now
  return {scale_, makeTextures(sprite, prepared)};
}

void TextureCache::adoptSprite(const Sprite& sprite, double scale,
                               std::vector<PreparedPiece> pieces) {
  // Made before the old pieces are destroyed, so that a failed upload leaves the sprite drawable
  // as it was.
  std::vector<TexturePiece> made = makeTextures(sprite, pieces);
  if (made.empty()) return;
  SizedSprite& kept = sprites_[&sprite];
  destroy(kept.pieces);
  kept = {scale, std::move(made)};
}

// Pieces are tried from left to right and the first whose right edge lies beyond `u` is taken; a
// `u` at or past the end gets the last one. The scale is not compared here: a sprite made for
// another scale serves until `adoptSprite` replaces it.
const TexturePiece* TextureCache::sprite(const Sprite& sprite, double u) {
  auto it = sprites_.find(&sprite);
  if (it == sprites_.end()) it = sprites_.emplace(&sprite, upload(sprite)).first;
  const auto& pieces = it->second.pieces;
  for (const TexturePiece& p : pieces)
    if (u < p.x0 + p.width) return &p;
  return pieces.empty() ? nullptr : &pieces.back();
}

// At a density of 2, a scale of 1.5 needs a layer resized to 0.75 pixels per texel, while a scale
// of 2 draws its texels one to one and needs no copy.
bool layerResized(const Sprite& sprite, double scale) {
  const int density = std::max(1, sprite.density);
  return scale < density || (kShrinkImages && scale > density);
}

const TexturePiece* TextureCache::layer(const Sprite& sprite, double scale) {
  const int density = std::max(1, sprite.density);
  // Written with `this->` because the parameter hides the method of the same name.
  if (!layerResized(sprite, scale)) return this->sprite(sprite, 0);
  auto it = layers_.find(&sprite);
  // An entry at another scale falls through and is replaced in `adoptLayer`. One whose texture
  // failed at this scale answers null without loading the image again.
  if (it != layers_.end() && it->second.scale == scale) {
    it->second.lastDrawn = frame_;
    return it->second.piece.texture != nullptr ? &it->second.piece : nullptr;
  }
  // A layer stored with a palette is shrunk from its indices: a quarter of
  // the memory of its texels (17 MB for a world's far layer).
  IndexedImage indexed = sprite.path().empty() ? IndexedImage{} : loadIndexedPng(sprite.path());
  if (!indexed.empty()) {
    // Too large for one texture, the layer is drawn from the sprite's own pieces instead.
    if (indexed.width > maxWidth_ || indexed.height > maxHeight_) return this->sprite(sprite, 0);
    PreparedPiece drawn = layerAsDrawn(indexed, scale / density);
    indexed = {};  // let go before the texture is made
    return adoptLayer(sprite, scale, std::move(drawn));
  }
  const Image& image = sprite.pixels();
  if (image.empty() || image.width > maxWidth_ || image.height > maxHeight_)
    return this->sprite(sprite, 0);
  PreparedPiece drawn = layerAsDrawn(image, scale / density);
  sprite.releasePixels();  // the piece holds them now
  return adoptLayer(sprite, scale, std::move(drawn));
}

const TexturePiece* TextureCache::adoptLayer(const Sprite& sprite, double scale,
                                             PreparedPiece layer, long keepFrames) {
  auto it = layers_.find(&sprite);
  if (it != layers_.end()) {
    // Already made at this scale: the kept texture stays and the new texels are dropped.
    if (it->second.scale == scale) return &it->second.piece;
    if (it->second.piece.texture != nullptr) release(it->second.piece.texture);
  }
  Image& small = layer.texels;
  TexturePiece piece{create(small.width, small.height, small.rgba.data()),
                     0,
                     layer.width,
                     layer.height,
                     layer.y0,
                     layer.imageHeight,
                     layer.opaque,
                     layer.opaqueFrom,
                     0,
                     0,
                     std::max(1, small.width),
                     std::max(1, small.height),
                     {}};
  if (piece.texture == nullptr)
    cannotMake(sprite, SDL_GetError());
  else
    SDL_SetTextureScaleMode(piece.texture, SDL_ScaleModeNearest);
  SizedLayer& kept = layers_[&sprite];
  // `keepFrames` puts the last drawing in the future: 3600 given at frame 100 stores 3700, and the
  // layer's ordinary wait starts from there. The first real draw sets it back to the current
  // frame.
  kept = {scale, piece, frame_ + keepFrames, std::move(layer.columns)};
  return piece.texture != nullptr ? &kept.piece : nullptr;
}

// Only layers age here; sprites and fonts stay however long they go undrawn.
void TextureCache::endFrame() {
  ++frame_;
  turned_.endFrame();
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (frame_ - it->second.lastDrawn <= kKeepUndrawnFrames) {
      ++it;
      continue;
    }
    if (it->second.piece.texture != nullptr) release(it->second.piece.texture);
    it = layers_.erase(it);
  }
}

namespace {

// The atlas column goes in the high 16 bits and the row in the low 16, so (3, 5) is 0x00030005;
// both must be below 65536 to stay distinct.
std::uint32_t glyphKey(int u, int v) {
  return static_cast<std::uint32_t>(u) << 16 | static_cast<std::uint32_t>(v);
}

}  // namespace

// Drawn smaller than baked, each glyph is shrunk by itself and packed anew, and `cells` maps its
// old atlas corner to its new box. Otherwise the atlas is uploaded as it is and `cells` stays
// empty, so that `glyphCell` finds nothing.
TextureCache::FontTexture TextureCache::makeFont(const Font& font) {
  const int height = std::max(1, font.atlasHeight());
  const int width = std::max(1, font.atlasWidth());
  FontTexture made{
      {nullptr, 0, width, height, 0, height, false, height, 0, 0, width, height, {}}, {}, scale_};
  if (font.atlas().empty()) return made;
  const double pixelsPerTexel = scale_ / std::max(1, font.density());
  if (kShrinkImages && pixelsPerTexel < 1) {
    std::vector<TexelBox> boxes;
    for (unsigned c = 32; c <= 255; ++c) {
      const Glyph* g = font.glyph(c);
      // Glyphs without area, as a space may be, have nothing to shrink.
      if (g->u1 <= g->u0 || g->v1 <= g->v0) continue;
      const std::uint32_t key = glyphKey(g->u0, g->v0);
      // Characters that share an atlas corner share one cell.
      if (std::any_of(made.cells.begin(), made.cells.end(),
                      [key](const auto& cell) { return cell.first == key; }))
        continue;
      made.cells.push_back({key, {}});
      boxes.push_back({g->u0, g->v0, g->u1 - g->u0, g->v1 - g->v0});
    }
    PackedGlyphs packed = shrinkGlyphs(font.atlas(), width, boxes, pixelsPerTexel);
    // `cells` and `boxes` were filled in step, so the indices match only until the sort below,
    // which the binary search in `glyphCell` depends on.
    for (std::size_t i = 0; i < boxes.size(); ++i) made.cells[i].second = packed.to[i];
    std::sort(made.cells.begin(), made.cells.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Image& t = packed.texels;
    made.piece = {create(t.width, t.height, t.rgba.data()),
                  0,
                  t.width,
                  t.height,
                  0,
                  t.height,
                  false,
                  t.height,
                  0,
                  0,
                  t.width,
                  t.height,
                  {}};
  } else {
    auto rgba = whiteWithCoverage(font.atlas());
    made.piece.texture = create(width, height, rgba.data());
  }
  if (made.piece.texture == nullptr)
    log_.error(std::string("A font atlas cannot be made into a texture: ") + SDL_GetError());
  else
    font.letAtlasGo();  // baked again only if the window comes to draw at a new size
  return made;
}

const TextureCache::FontTexture* TextureCache::font(const Font& font) {
  auto it = fonts_.find(&font);
  if (it == fonts_.end()) it = fonts_.emplace(&font, makeFont(font)).first;
  return it->second.piece.texture != nullptr ? &it->second : nullptr;
}

// `u` and `v` must be the glyph's top left corner in the original atlas; a point inside the glyph
// finds nothing.
const TexelBox* TextureCache::glyphCell(const FontTexture& font, double u, double v) {
  const std::uint32_t key = glyphKey(static_cast<int>(u), static_cast<int>(v));
  auto it = std::lower_bound(font.cells.begin(), font.cells.end(), key,
                             [](const auto& cell, std::uint32_t k) { return cell.first < k; });
  return it != font.cells.end() && it->first == key ? &it->second : nullptr;
}

// Unlike the other textures, a failed one is tried again at the next call, since only the null
// pointer records it.
const TexturePiece* TextureCache::white() {
  if (white_.texture == nullptr) {
    std::uint8_t texel[4] = {255, 255, 255, 255};
    white_.texture = create(1, 1, texel);
    white_.opaque = true;
    white_.opaqueFrom = 0;
  }
  return white_.texture != nullptr ? &white_ : nullptr;
}

}  // namespace bf
