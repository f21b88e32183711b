#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

// The changes stage: what of the window differs from the frame it shows,
// so that only that is drawn again. The window holds the cached backdrop
// with the frame's live quads over it; from one frame to the next, the parts of the backdrop
// composed again and the live quads that are not drawn as before, with
// those that were, mark the rectangles to draw. Where that is most of the
// window, or the window's contents are not known (the first frame, a new
// window size, a frame whose backdrop was drawn straight to the window),
// the frame is drawn whole.
class ChangesStage {
 public:
  explicit ChangesStage(const RasterRules& rules) : rules_(rules) {}

  // The window's pixels may have been lost (uncovered, resized): the next
  // frame is drawn whole.
  void forget() { known_ = false; }

  // How the frame is to be drawn: whole, or, where the window keeps its
  // pixels, only in the rectangles of the window (in output pixels)
  // where it differs from the frame shown, or not at all. The parts of the
  // cached backdrop composed again this frame are among them; a quad that
  // an edge of a rectangle would cut, not cutting exactly, widens the
  // rectangle to hold it whole.
  void find(FrameDrawing& frame);
  // The frame is shown.
  void shown(const FrameDrawing& frame);

  // Past this share of the window's pixels, or this many rectangles, the
  // frame is drawn whole: drawing it in parts would cost as much.
  static constexpr double kMostShare = 0.6;
  static constexpr std::size_t kMostRects = 16;

 private:
  void addDiffering(const Letterbox& box, std::vector<SDL_Rect>& out);
  bool findParts(const FrameDrawing& frame, std::vector<SDL_Rect>& out);
  bool widenToWholeQuads(const Letterbox& box, std::vector<SDL_Rect>& out);

  const RasterRules& rules_;
  bool known_ = false;
  Letterbox shownBox_;
  std::vector<FrameQuad> shownLive_;  // in drawing order
  std::vector<const FrameQuad*> live_;
};

}  // namespace bf
