#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/sdl/render/mirror_copies.hpp"
#include "platform/sdl/render/texture_prep.hpp"
#include "platform/sdl/render/turned_copies.hpp"

namespace bf {

class Font;
class Log;
class Sprite;

// One texture and where it sits in its source image, in texels: columns
// x0 .. x0 + width and rows y0 .. y0 + height of an image `imageHeight` tall
// (rows that hold nothing at all are left out).
struct TexturePiece {
  SDL_Texture* texture = nullptr;
  int x0 = 0;
  int width = 1, height = 1;
  int y0 = 0;
  int imageHeight = 1;
  bool opaque = false;  // every texel fully opaque
  // The rows from here down to the image's bottom are fully opaque (the
  // image's height: none are).
  int opaqueFrom = 1;
  // A strip shrunk frame by frame (see PreparedPiece); the texture's size.
  int frameWidth = 0, frameTexels = 0;
  int textureWidth = 1, textureHeight = 1;
  // Of an image of one frame, in image texels: where it is opaque however
  // it is filtered (empty: nowhere worth knowing).
  TexelBox opaqueBox;

  // Half a texel of the texture, in image texels, across and down.
  double halfTexelAcross() const {
    return frameWidth > 0 ? 0.5 * frameWidth / frameTexels : 0.5 * width / textureWidth;
  }
  double halfTexelDown() const { return 0.5 * height / textureHeight; }
  // The frame of a strip shrunk frame by frame that image column u is in.
  int frameAt(double u) const;
  // Image texel column u of frame `frame` as a texture coordinate.
  float textureU(double u, int frame) const;
};

// Whether a background layer drawn at `scale` output pixels a logical unit
// is kept at that size: where that is smaller than its own, and where it is
// larger too unless images are kept as they are (kShrinkImages), rather
// than stretched every time it is drawn.
bool layerResized(const Sprite& sprite, double scale);

// The game's images and font atlases as textures, each uploaded the first
// time it is drawn (or made ready ahead) and kept for the whole run. Images
// are kept at the size the window draws them at (`setScale`): shrunk where
// that is smaller than their own, so that each is drawn about a texel a
// pixel.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, Log& log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The output pixels a logical unit that images are now drawn at. Returns
  // true once, when a new scale has held for a few frames: the images kept
  // at another are then to be made again (see spritesNotAt).
  bool setScale(double scale);
  double scale() const { return scale_; }
  // The piece of the sprite's strip that holds texel column `u`; null if the
  // image could not be made into a texture.
  const TexturePiece* sprite(const Sprite& sprite, double u);
  // A sprite made ready ahead (see LayerPreparer) for `scale`, made textures
  // now, in place of any it had.
  void adoptSprite(const Sprite& sprite, double scale, std::vector<PreparedPiece> pieces);
  bool hasSprite(const Sprite& sprite, double scale) const {
    auto it = sprites_.find(&sprite);
    return it != sprites_.end() && it->second.scale == scale;
  }
  // The sprites kept at another scale than `scale`.
  void spritesNotAt(double scale, std::vector<const Sprite*>& out) const;
  // The largest texture width, which strips are cut to.
  int maxTextureWidth() const { return maxWidth_; }
  // A font's glyphs as a texture. Where the window draws them smaller than
  // the atlas holds them, each glyph is shrunk to its drawn size and packed
  // anew: `cells` then holds where each went, by the corner of its box in
  // the atlas (see glyphCell).
  struct FontTexture {
    TexturePiece piece;
    std::vector<std::pair<std::uint32_t, TexelBox>> cells;  // sorted
    double scale = 0;                                       // made for
  };
  const FontTexture* font(const Font& font);
  // Where the glyph whose atlas box starts at (u, v) went; null if the
  // texture is the atlas as it is (or it has no such glyph).
  static const TexelBox* glyphCell(const FontTexture& font, double u, double v);
  // A background layer at the size it is drawn, `scale` output pixels a
  // logical unit: where that differs from its own (see layerResized), its
  // image is shrunk or enlarged to it once and drawn a texel a pixel,
  // without filtering; otherwise the image itself. Only one size of each layer is kept, and only
  // while it is drawn: a layer no frame has drawn for a few seconds (another world's) is let go.
  const TexturePiece* layer(const Sprite& sprite, double scale);
  // A layer shrunk ahead of time (see LayerPreparer), made a texture now.
  // It is kept `keepFrames` frames even if not drawn.
  const TexturePiece* adoptLayer(const Sprite& sprite, double scale, PreparedPiece layer,
                                 long keepFrames = 0);
  // Column by column, where the layer shrunk to that scale shows and where
  // it is opaque (see LayerColumns); null if it is not shrunk.
  const LayerColumns* layerColumns(const Sprite& sprite, double scale) const {
    auto it = layers_.find(&sprite);
    return it != layers_.end() && it->second.scale == scale && it->second.piece.texture != nullptr
               ? &it->second.columns
               : nullptr;
  }
  // Whether the layer is a texture at that scale already.
  bool hasLayer(const Sprite& sprite, double scale) const {
    auto it = layers_.find(&sprite);
    return it != layers_.end() && it->second.scale == scale;
  }
  // Counts frames, for letting go of layers no longer drawn.
  void endFrame();
  // Counts every texture made or let go, turned copy made included: while
  // it stands, the same quads draw the same pixels.
  long changes() const { return changes_ + turned_.changes(); }
  // One white texel: the piece flat shapes are measured against. They are
  // drawn untextured (see GatherStage::flatQuad), their blend set on the
  // renderer as they are submitted (see RenderBatch::submit).
  const TexturePiece* white();
  // The texture mirrored left to right, made once and let go with it (see
  // mirroredCopy); null if it cannot be made.
  SDL_Texture* mirrored(SDL_Texture* texture) { return mirroredCopy(renderer_, texture); }
  // A small turned image drawn upright from a turned copy (see
  // TurnedCopies): the copy, `corners` made its quad; or null.
  // With `tinted`, a small upright image tinted or faded too.
  SDL_Texture* turned(SDL_Texture* texture, std::array<SDL_Vertex, 4>& corners,
                      bool tinted = false) {
    return copyTurned_ ? turned_.upright(texture, corners, tinted) : nullptr;
  }
  // Ready to make turned copies, ahead of the frames that need them.
  void readyTurnedCopies() {
    if (copyTurned_) turned_.makeSheet();
  }
  // The turned copies asked for this frame made, before it is drawn.
  void makeTurnedCopies() { turned_.drawPending(); }
  // Whether turned images are drawn from turned copies (on unless turned
  // off, to compare with drawing them as they are).
  void copyTurned(bool on) { copyTurned_ = on; }

 private:
  struct SizedSprite {
    double scale = 0;
    std::vector<TexturePiece> pieces;
  };
  SizedSprite upload(const Sprite& sprite);
  FontTexture makeFont(const Font& font);
  std::vector<TexturePiece> makeTextures(const Sprite& sprite, std::vector<PreparedPiece>& pieces);
  void destroy(std::vector<TexturePiece>& pieces);
  void release(SDL_Texture* texture);
  // Those made for another scale than `keep` (all, with none).
  void dropFonts(double keep = 0);
  void cannotMake(const Sprite& sprite, const char* why);
  SDL_Texture* create(int width, int height, std::uint8_t* rgba);

  SDL_Renderer* renderer_;
  Log& log_;
  TurnedCopies turned_{renderer_};
  bool copyTurned_ = true;
  Uint32 format_;  // of the textures made (see texturePixelFormat)
  int maxWidth_ = 4096, maxHeight_ = 4096;
  static constexpr long kScaleSettleFrames = 20;
  double scale_ = 0;
  long scaleSince_ = 0;
  std::map<const Sprite*, SizedSprite> sprites_;
  std::map<const Font*, FontTexture> fonts_;
  struct SizedLayer {
    double scale = 0;
    TexturePiece piece;
    long lastDrawn = 0;
    LayerColumns columns;
  };
  static constexpr long kKeepUndrawnFrames = 180;
  long frame_ = 0;
  long changes_ = 0;
  std::map<const Sprite*, SizedLayer> layers_;
  TexturePiece white_;
};

}  // namespace bf
