#include "platform/sdl/render/pixel_rects.hpp"

namespace bf {

namespace {

bool touch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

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
  SDL_Rect all = rects.front();
  for (const SDL_Rect& r : rects) all = unite(all, r);
  rects.assign(1, all);
}

long areaOfRects(const std::vector<SDL_Rect>& rects) {
  long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long>(r.w) * r.h;
  return area;
}

}  // namespace bf
