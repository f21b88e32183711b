#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/layer_preparer.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/sdl_textures.hpp"

namespace bf {

class Log;
class Sprite;

// The textures stage: the texture each quad reads, kept in the cache (images
// and fonts uploaded once, at the size they are drawn), and the layers and
// images the game will show soon, shrunk ahead on the preparer's thread and
// made textures as they come in, at the scale the window draws at.
class TextureStage {
 public:
  TextureStage(SDL_Renderer* renderer, Log& log, const RasterRules& rules);

  // Where the other stages find each quad's texture.
  TextureCache& cache() { return textures_; }
  const TextureCache& cache() const { return textures_; }

  void prepareBackground(const Sprite& sprite) { wanted_.push_back(&sprite); }
  void prepareImage(const Sprite& sprite);
  int imagesBeingPrepared() const;

  // A frame in `box` begins: textures follow its scale, and those made ready
  // ahead are taken.
  void beginFrame(const Letterbox& box);
  // Its quads gathered: the turned copies they asked for are made.
  void readyToDraw() { textures_.makeTurnedCopies(); }
  // It is shown.
  void endFrame() { textures_.endFrame(); }

 private:
  void takePrepared(double scale);

  const RasterRules& rules_;
  TextureCache textures_;
  LayerPreparer preparer_;
  std::vector<const Sprite*> wanted_;  // to be asked for at the frame's scale
  std::vector<const Sprite*> wantedImages_;
  std::vector<LayerPreparer::Ready> ready_;
};

}  // namespace bf
