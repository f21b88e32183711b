/*
 * Works on lists of pixel rectangles: cutting holes out of an area, and joining rectangles so that
 * fewer remain. Joining takes the bounding box, so the result may cover pixels that were in none
 * of the inputs, but never loses any. TileCover instead rounds the rectangles out to a grid and
 * rebuilds them from the marked tiles, without overlaps.
 */
#include "platform/sdl/render/pixel_rects.hpp"

#include <algorithm>
#include <cstdint>

namespace bf {

namespace {

// The comparisons include equality, so rectangles that only share an edge or a corner count as
// touching.
bool touch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

// Each cut splits every remaining piece into at most four that do not overlap. Taking {2,3,4,4}
// from {0,0,10,10} leaves {0,0,10,3}, {0,7,10,3}, {0,3,2,4} and {6,3,4,4}: 84 pixels, which is 100
// less 16. The list of cuts must be neither out nor scratch, since both are overwritten.
void subtractRects(const SDL_Rect& area, const std::vector<SDL_Rect>& cut,
                   std::vector<SDL_Rect>& out, std::vector<SDL_Rect>& scratch) {
  out.clear();
  out.push_back(area);
  for (const SDL_Rect& c : cut) {
    scratch.clear();
    for (const SDL_Rect& r : out) {
      SDL_Rect inside;
      if (!SDL_IntersectRect(&r, &c, &inside)) {
        scratch.push_back(r);
        continue;
      }
      // Above, below, then left and right of the cut, within r.
      if (inside.y > r.y) scratch.push_back({r.x, r.y, r.w, inside.y - r.y});
      const int rb = r.y + r.h, ib = inside.y + inside.h;
      if (rb > ib) scratch.push_back({r.x, ib, r.w, rb - ib});
      if (inside.x > r.x) scratch.push_back({r.x, inside.y, inside.x - r.x, inside.h});
      const int rr = r.x + r.w, ir = inside.x + inside.w;
      if (rr > ir) scratch.push_back({ir, inside.y, rr - ir, inside.h});
    }
    out.swap(scratch);
  }
}

void mergeTouching(std::vector<SDL_Rect>& rects) {
  // Starts over after every merge, because the grown rectangle may now touch one that was already
  // passed.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        if (touch(rects[i], rects[j])) {
          rects[i] = unite(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
}

void collapseRects(std::vector<SDL_Rect>& rects) {
  // Needs at least one rectangle, as front() on an empty vector is undefined.
  SDL_Rect all = rects.front();
  for (const SDL_Rect& r : rects) all = unite(all, r);
  rects.assign(1, all);
}

long areaOfRects(const std::vector<SDL_Rect>& rects) {
  long area = 0;
  // Pixels shared by overlapping rectangles are counted once for each.
  for (const SDL_Rect& r : rects) area += static_cast<long>(r.w) * r.h;
  return area;
}

void mergeDownTo(std::vector<SDL_Rect>& rects, std::size_t most) {
  auto area = [](const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; };
  while (rects.size() > most && rects.size() > 1) {
    std::size_t a = 0, b = 1;
    std::int64_t least = INT64_MAX;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        // Negative where the two overlap enough, so such pairs are joined first.
        const std::int64_t added =
            area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (added < least) {
          least = added;
          a = i;
          b = j;
        }
      }
    rects[a] = unite(rects[a], rects[b]);
    // b is always after a, so filling its place with the last rectangle leaves the union intact;
    // the list's order is not kept.
    rects[b] = rects.back();
    rects.pop_back();
  }
}

void TileCover::cover(std::vector<SDL_Rect>& rects, const SDL_Rect& area, int tile) {
  // Rounded up, so a part tile at the right or bottom counts: 100 pixels in tiles of 32 make 4
  // columns. The tile size must be above zero.
  const int columns = (area.w + tile - 1) / tile, rows = (area.h + tile - 1) / tile;
  marked_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
  for (const SDL_Rect& r : rects) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &area, &in)) continue;
    // The right edge is exclusive, hence the -1: a rectangle from 0 to 32 marks only column 0.
    const int c0 = (in.x - area.x) / tile, c1 = (in.x + in.w - 1 - area.x) / tile;
    const int r0 = (in.y - area.y) / tile, r1 = (in.y + in.h - 1 - area.y) / tile;
    for (int row = r0; row <= r1; ++row)
      std::fill_n(marked_.begin() + static_cast<std::ptrdiff_t>(row * columns + c0), c1 - c0 + 1,
                  char{1});
  }
  rects.clear();
  above_.clear();
  for (int row = 0; row < rows; ++row) {
    here_.clear();
    const char* marks = &marked_[static_cast<std::size_t>(row * columns)];
    const int top = area.y + row * tile, height = std::min(tile, area.y + area.h - top);
    std::size_t up = 0;
    for (int c = 0; c < columns; ++c) {
      if (marks[c] == 0) continue;
      const int first = c;
      while (c + 1 < columns && marks[c + 1] != 0) ++c;
      while (up < above_.size() && above_[up].first < first) ++up;
      // A run with exactly the same columns as one in the row above lengthens that rectangle; any
      // other starts a new one. Both rows are in column order, so `up` only moves forward.
      if (up < above_.size() && above_[up].first == first && above_[up].last == c) {
        rects[above_[up].rect].h += height;
        here_.push_back(above_[up]);
        continue;
      }
      const int left = area.x + first * tile;
      const int right = std::min(area.x + (c + 1) * tile, area.x + area.w);
      here_.push_back({first, c, rects.size()});
      rects.push_back({left, top, right - left, height});
    }
    above_.swap(here_);
  }
}

}  // namespace bf
