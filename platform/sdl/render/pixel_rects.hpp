#pragma once

#include <SDL.h>

#include <vector>

namespace bf {

// Rectangles of whole output pixels, as the canvas keeps track of what it
// must draw again.

// The parts of `area` outside every rectangle of `cut`, as rectangles.
void subtractRects(const SDL_Rect& area, const std::vector<SDL_Rect>& cut,
                   std::vector<SDL_Rect>& out, std::vector<SDL_Rect>& scratch);
// Touching or overlapping rectangles merged into their bounds, until none
// touch: what is left covers every pixel it did, each pixel once.
void mergeTouching(std::vector<SDL_Rect>& rects);
// All of them replaced by the bounds of them all (at least one is given).
void collapseRects(std::vector<SDL_Rect>& rects);
long areaOfRects(const std::vector<SDL_Rect>& rects);
// Merged two at a time, first the two whose bounds add the fewest pixels,
// until no more than `most` are left.
void mergeDownTo(std::vector<SDL_Rect>& rects, std::size_t most);

// Many rectangles replaced by fewer that cover every pixel of them inside
// `area`, made of whole tiles: the tiles any of them reaches into, in runs
// across each row of tiles, a run joined to the one above it where the two
// span the same columns. The rectangles it makes do not overlap.
class TileCover {
 public:
  void cover(std::vector<SDL_Rect>& rects, const SDL_Rect& area, int tile);

 private:
  struct Run {
    int first, last;   // columns of tiles
    std::size_t rect;  // the rectangle it extends
  };
  std::vector<char> marked_;
  std::vector<Run> above_, here_;
};

}  // namespace bf
