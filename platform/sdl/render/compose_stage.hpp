#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/render/backdrop_cache.hpp"
#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/layer_tiles.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/render_batch.hpp"
#include "platform/sdl/render/sdl_textures.hpp"
#include "platform/sdl/render/still_scene.hpp"

namespace bf {

// The compose stage: the backdrop, each window pixel written about once.
// Layers are drawn back to front, each only where no layer in front of it
// is opaque and where no large opaque live quad (the play field's frame, a
// panel) covers it; a layer that covers the window opaquely needs no clear
// under it. Layers standing or drifting slowly are composed, with the quads
// that hold still (see StillScene), into the cached backdrop (see
// BackdropCache), composed again only where those changed or in the band
// where a layer moved; otherwise the layers are drawn straight to the
// window. Owns the cache, what it holds and how the quads were placed.
class ComposeStage {
 public:
  ComposeStage(SDL_Renderer* renderer, TextureCache& textures, const RasterRules& rules);

  // Whether what holds still is drawn once into the cached backdrop, and
  // the backdrop kept while its layers move (on unless turned off, to
  // compare the two: off, layers are cached only while they stand).
  void keepStillParts(bool on) { keepStill_ = on; }

  // Places each of the frame's quads (held in the backdrop, live, or both)
  // and brings the cached backdrop up to date: fills in whether the frame
  // shows it, the parts composed again and what the live quads cover.
  void compose(FrameDrawing& frame);
  // The backdrop onto the window, inside `within` if given: the cache copied
  // where the frame shows it, else its layers drawn straight to the window
  // (or the window cleared), around what covers them. Returns the calls.
  int drawBackdrop(FrameDrawing& frame, const SDL_Rect* within = nullptr);
  // Once the changes stage has found whether the frame is drawn: what the
  // cache may leave until then brought up to date.
  void finish(FrameDrawing& frame);

 private:
  bool composeStill(FrameDrawing& frame);
  bool composeParts(FrameDrawing& frame, bool lastIsMovedBand);
  bool drawsMovedStraight() const;
  int drawStraight(FrameDrawing& frame, const SDL_Rect* within);
  int firstInexactRow(const FrameDrawing& frame, const SDL_Rect& r) const;
  // Output rows [from, to): where layers that moved show.
  struct RowBand {
    int from = 0, to = 0;
  };
  RowBand movedRows(const FrameDrawing& frame);
  RowBand outdatedRows(const FrameDrawing& frame);
  bool composesMoved(const FrameDrawing& frame);
  void addMovedBand(FrameDrawing& frame);
  void composeWithin(FrameDrawing& frame, const SDL_Rect& r, bool cut);
  int drawWithin(FrameDrawing& frame, const SDL_Rect& r, bool cut,
                 const std::vector<SDL_Rect>& hidden, double& filled);
  void noteCovers(FrameDrawing& frame) const;
  void clearTarget();
  void clearRect(const SDL_Rect& r);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  const RasterRules& rules_;
  BackdropCache backdrop_;
  StillScene still_;
  LayerTiles tiles_;
  RenderBatch stillBatch_;
  bool keepStill_ = true;
  // Rows of the cache holding layers where they were, drawn straight to the
  // window since: composed again before the cache shows there.
  RowBand stale_;
  bool composeOutdated_ = false;  // the straight rows are to be composed at finish
  std::vector<SDL_Rect> within_, uncovered_, scratch_, except_, none_;
  std::vector<const FrameQuad*> drawnHere_;
};

}  // namespace bf
