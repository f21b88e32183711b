#pragma once

namespace bf {

// Axis-aligned rectangle, right and bottom exclusive. Rectangles that only
// touch along an edge do not overlap.
struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  Rect moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

}  // namespace bf
