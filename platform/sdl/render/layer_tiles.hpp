#pragma once

#include <SDL.h>

#include <vector>

#include "engine/quad.hpp"
#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/render_batch.hpp"
#include "platform/sdl/render/sdl_textures.hpp"

namespace bf {

// A layer may be drawn taller than the play area, reaching above its top by
// its origin (and below its bottom by the rest), so that tall windows show
// more of the place instead of a stretched row: its top in logical rows,
// and whether it reaches across the whole play area.
double layerTop(const Sprite& s);
bool spansPlayArea(const Sprite& s);

// The frame's background layers as tiles across the whole window, for the
// compose stage to draw into the cached backdrop or straight to the window:
// back to front, each only where no layer in front of it is opaque, column
// by column. Across the window's margins they tile on; above and below the
// play area their edge rows stretch to its edges.
class LayerTiles {
 public:
  LayerTiles(TextureCache& textures, const RasterRules& rules);

  // The frame's layers cut to the `within` rectangles (output pixels), into
  // the batch; returns whether the first covers them opaquely (no clear
  // needed under it).
  bool add(const FrameDrawing& frame, const std::vector<SDL_Rect>& within);
  // Draws what was added; returns the calls that took.
  int submit(SDL_Renderer* renderer, const Letterbox& box);
  // The output pixels the layers added since the last call write (counted
  // only where the frame is metered).
  double takeArea();
  // The logical row from which the layers in front of layer `i` of the
  // frame hide it across the whole window (far below the window where
  // they never do): moving, it changes nothing from there down.
  double hiddenFrom(const FrameDrawing& frame, std::size_t i);

 private:
  static constexpr double kNothingHides = 1e9;  // a row below every layer
  struct LayerCover {
    double hiddenFrom = kNothingHides;  // logical rows from here down are hidden
    bool whole = false;
  };
  LayerCover coverInFrontOf(std::size_t layer);
  void layerQuad(const Sprite& s, Quad q, const std::vector<SDL_Rect>& within, bool opaque,
                 bool edgeRow = false, const Rect* part = nullptr);
  void addLayerQuad(const Quad& q, const TexturePiece& piece, bool opaque);
  void alignRows(const Sprite& s, const TexturePiece& piece, Quad& q) const;
  void columnRows(const Sprite& s, long offset, const std::vector<int>& rows, bool least,
                  std::vector<float>& out) const;
  void findHiddenRows();
  void layerBlocks(std::size_t i, double x, double bottom, bool opaque,
                   const std::vector<SDL_Rect>& within);

  TextureCache& textures_;
  const RasterRules& rules_;
  RenderBatch batch_;
  const FrameDrawing* frame_ = nullptr;                        // the one being added, during add
  std::vector<float> hiddenRows_, columnScratch_, layerRows_;  // per output column
  double area_ = 0;
};

}  // namespace bf
