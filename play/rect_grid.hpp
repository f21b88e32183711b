#pragma once

#include <cstdint>
#include <vector>

#include "engine/rect.hpp"

namespace bf {

// Rectangles filed by the 40 px cells of the screen they cover, so that an
// overlap test looks at the few near a box rather than at all of them.
// Answers exactly as testing every rectangle would.
class RectGrid {
 public:
  void build(const std::vector<Rect>& rects);
  bool overlapsAny(const Rect& box) const;

 private:
  struct Span {
    int x0, y0, x1, y1;
  };
  static Span cellsOf(const Rect& r);

  std::vector<Rect> rects_;
  std::vector<std::uint32_t> start_;  // per cell, into entries_; one past the end at the back
  std::vector<std::uint32_t> entries_;
};

}  // namespace bf
