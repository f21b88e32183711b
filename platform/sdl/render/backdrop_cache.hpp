#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/pixel_rects.hpp"

namespace bf {

// The frame's background layers composed once into an opaque texture the
// size of the window, with what holds still in front of them (see
// StillScene). It is composed again when the layers change or the window
// does, and where a layer moved by a whole pixel, in the band of rows it
// shows in; on the other frames the backdrop is that texture copied once,
// with no blending and no filtering, where nothing opaque is drawn over it.
class BackdropCache {
 public:
  explicit BackdropCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  using Layer = LayerDraw;

  // This frame's layers in its letterbox, farthest back first, each at a
  // whole-pixel offset: what the texture is to hold.
  void frameLayers(const Letterbox& box, const std::vector<Layer>& layers);
  const std::vector<Layer>& layers() const { return layers_; }
  bool hasLayers() const { return !layers_.empty(); }

  // Whether the texture holds this frame's layers as the window shows them.
  bool upToDate() const;
  // Whether it holds the same layers in the same window, some of them at
  // other offsets: composing again where those show brings it up to date.
  bool onlyMoved() const;
  // Of this frame's layers, whether layer `i` is where the texture has it.
  bool layerInPlace(std::size_t i) const { return composed_[i] == layers_[i]; }
  // The texture holds this frame's layers, once the parts where they moved
  // are composed again.
  void movedComposed() { composed_ = layers_; }
  // Whether the layers have stood still for a few frames: layers moving
  // fast are drawn straight to the window, as composing them would only
  // add a copy; once they stop they are composed.
  bool settled() const { return stillFrames_ >= kSettleFrames; }
  // Whether the layers or the window changed since the frame before.
  bool changedThisFrame() const { return stillFrames_ == 0; }
  // Whether the layers drift slowly: none that moved this frame moved in
  // the frame before, as a backdrop drifting by less than a pixel a frame.
  bool driftingSlowly() const { return slowDrift_; }
  // Makes the texture the render target, cleared, for composing the layers
  // into; false where the renderer cannot draw into textures.
  bool beginComposing();
  // Makes the texture, holding these layers (some perhaps where they were),
  // the render target again, for composing parts of it afresh inside a clip
  // rectangle.
  bool beginUpdating();
  // Or, where clipping is not exact: parts are composed afresh in a second
  // texture of the same size, each image that reaches into the part drawn
  // whole, and copied from it (SDL's software renderer, cutting a scaled
  // image at a clip rectangle, reads it from a rounded part of its texels,
  // a little apart). Makes that texture the render target; false where it
  // cannot be.
  bool beginPart();
  // Copies the part from that texture into the backdrop, leaving the
  // backdrop the render target; returns the pixels copied.
  double endPart(const SDL_Rect& part);
  void endComposing();
  // Copies the texture onto the window but for the `covered` rectangles,
  // only inside `within` if given; returns the pixels copied.
  double copyExcept(const std::vector<SDL_Rect>& covered, const SDL_Rect* within = nullptr);
  int copiesLastTime() const { return static_cast<int>(pieces_.size()); }

 private:
  static constexpr int kSettleFrames = 3;

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* parts_ = nullptr;
  int width_ = 0, height_ = 0, partsWidth_ = 0, partsHeight_ = 0;
  std::vector<Layer> layers_, previous_, composed_;
  Letterbox box_, previousBox_, composedBox_;
  bool valid_ = false;
  int stillFrames_ = 0;
  std::vector<char> movedBefore_;  // of each layer, whether it moved the frame before
  bool slowDrift_ = false;
  std::vector<SDL_Rect> pieces_, split_;
};

}  // namespace bf
