#include "platform/sdl/render/fill_meter.hpp"

#include <cmath>

namespace bf {

namespace {

// A convex polygon of at most 8 corners: a quad cut by four edges.
struct Polygon {
  std::array<WindowPoint, 8> p{};
  int n = 0;
  void add(WindowPoint q) {
    if (n < static_cast<int>(p.size())) p[static_cast<std::size_t>(n++)] = q;
  }
  WindowPoint at(int i) const { return p[static_cast<std::size_t>(i % n)]; }
};

// One Sutherland-Hodgman step: the polygon's part on the inner side of the
// line where `value` (x or y) is `edge`; `keepLess` says which side is in.
Polygon clipAgainst(const Polygon& in, bool alongX, double edge, bool keepLess) {
  auto value = [&](WindowPoint q) { return alongX ? q.x : q.y; };
  auto inside = [&](WindowPoint q) { return keepLess ? value(q) <= edge : value(q) >= edge; };
  Polygon out;
  for (int i = 0; i < in.n; ++i) {
    const WindowPoint a = in.at(i), b = in.at(i + 1);
    if (inside(a)) out.add(a);
    if (inside(a) != inside(b)) {
      const double t = (edge - value(a)) / (value(b) - value(a));
      out.add({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

}  // namespace

double coveredArea(const std::array<double, 4>& x, const std::array<double, 4>& y,
                   const WindowRect& c) {
  Polygon p;
  for (std::size_t i = 0; i < 4; ++i) p.add({x[i], y[i]});
  p = clipAgainst(p, true, c.left, false);
  p = clipAgainst(p, true, c.right, true);
  p = clipAgainst(p, false, c.top, false);
  p = clipAgainst(p, false, c.bottom, true);
  double twice = 0;
  for (int i = 0; i < p.n; ++i) {
    const WindowPoint a = p.at(i), b = p.at(i + 1);
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace bf
