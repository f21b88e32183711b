#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/pixel_rects.hpp"
#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

// The changes stage: what of the window differs from the frame it shows,
// so that only that is drawn again. The window holds the cached backdrop
// with the frame's live quads over it; from one frame to the next, the
// parts of the backdrop composed again and, quad by quad, the live quads
// not drawn as before (new, gone, moved, or now in another order over one
// they overlap) mark the rectangles to draw: a quad that moved marks where
// it was and where it is. Where that is most of the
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
  bool addDiffering(const Letterbox& box, std::vector<SDL_Rect>& out);
  std::uint32_t findShown(const FrameQuad& q, std::uint32_t next) const;
  bool addReordered(const Letterbox& box, std::vector<SDL_Rect>& out) const;
  void indexShown();
  bool makeFewer(const Letterbox& box, std::vector<SDL_Rect>& out);
  bool findParts(const FrameDrawing& frame, std::vector<SDL_Rect>& out);
  bool widenToWholeQuads(const Letterbox& box, std::vector<SDL_Rect>& out);

  const RasterRules& rules_;
  bool known_ = false;
  Letterbox shownBox_;
  struct Slot {
    std::uint64_t key;
    std::uint32_t first;  // the first shown quad with the key; none: the slot is empty
  };
  static constexpr std::uint32_t kNotShown = ~std::uint32_t{0};

  std::vector<FrameQuad> shownLive_;      // in drawing order
  std::vector<Slot> slots_;               // the shown quads by key
  std::vector<std::uint32_t> nextAlike_;  // of each shown, the next with its key
  std::vector<const FrameQuad*> live_;
  std::vector<std::uint32_t> shownAt_;  // of each live quad, the one shown alike
  std::vector<char> matched_;           // of each shown
  std::vector<SDL_Rect> marked_;        // the rectangles first marked
  TileCover tiles_;
};

}  // namespace bf
