#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/sdl/texture_prep.hpp"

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
};

// The game's images and font atlases as textures, each uploaded the first
// time it is drawn and kept for the whole run.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, Log& log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The piece of the sprite's strip that holds texel column `u`; null if the
  // image could not be made into a texture.
  const TexturePiece* sprite(const Sprite& sprite, double u);
  const TexturePiece* font(const Font& font);
  // A background layer at the size it is drawn, `scale` output pixels a
  // logical unit: where that is smaller than its own, its image is shrunk
  // to it once and drawn a texel a pixel, without filtering; otherwise the
  // image itself. Only one size of each layer is kept, and only while it is
  // drawn: a layer no frame has drawn for a few seconds (another world's)
  // is let go.
  const TexturePiece* layer(const Sprite& sprite, double scale);
  // A layer shrunk ahead of time (see LayerPreparer), made a texture now.
  // It is kept `keepFrames` frames even if not drawn.
  const TexturePiece* adoptLayer(const Sprite& sprite, double scale, const ShrunkLayer& layer,
                                 long keepFrames = 0);
  // Whether the layer is a texture at that scale already.
  bool hasLayer(const Sprite& sprite, double scale) const {
    auto it = layers_.find(&sprite);
    return it != layers_.end() && it->second.scale == scale;
  }
  // Counts frames, for letting go of layers no longer drawn.
  void endFrame();
  // One white texel for flat colour. Flat shapes are drawn through it rather
  // than untextured, because SDL's software renderer draws untextured
  // rectangles without the additive blend.
  const TexturePiece* white();

 private:
  std::vector<TexturePiece> upload(const Sprite& sprite);
  SDL_Texture* create(int width, int height, const void* rgba, int pitch);

  SDL_Renderer* renderer_;
  Log& log_;
  int maxWidth_ = 4096, maxHeight_ = 4096;
  std::map<const Sprite*, std::vector<TexturePiece>> sprites_;
  std::map<const Font*, TexturePiece> fonts_;
  struct SizedLayer {
    double scale = 0;
    TexturePiece piece;
    long lastDrawn = 0;
  };
  static constexpr long kKeepUndrawnFrames = 180;
  long frame_ = 0;
  std::map<const Sprite*, SizedLayer> layers_;
  TexturePiece white_;
};

}  // namespace bf
