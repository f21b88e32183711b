/*
 * Builds shapes as closures that return a signed distance, paired with a box used to limit
 * drawing. Primitives compute the distance directly; the combining functions take ownership of
 * other shapes and merge, offset or remap their results. Joining is a minimum, cutting and
 * overlapping are a maximum, and moving or turning a shape works by applying the inverse to the
 * query point. Each function must produce bounds that match its distance, since filling looks no
 * further than the box.
 */
#include "shape.hpp"

#include <limits>
#include <memory>

namespace art {

Shape roundedRect(Box box, float radius) {
  const Vec2 c = box.centre();
  // This is the half size of the inner box left once the corner radius is taken off. A radius
  // above half a side makes it negative and pulls the edge inside the box.
  const Vec2 half{box.width() * 0.5f - radius, box.height() * 0.5f - radius};
  return {[c, half, radius](Vec2 p) {
            const Vec2 q{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term measures outside the inner box, the second inside it, and at most one
            // is non-zero. A 46 by 24 box with radius 12 has half {11, 0}, giving -12 at the
            // centre and 0 at 23 units to the right.
            return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          box};
}

Shape circle(Vec2 centre, float radius) {
  return {[centre, radius](Vec2 p) { return length(p - centre) - radius; },
          boxAt(centre, radius * 2, radius * 2)};
}

Shape ellipse(Vec2 centre, float radiusX, float radiusY) {
  const Vec2 r{radiusX, radiusY};
  return {[centre, r](Vec2 p) {
            const Vec2 q = p - centre;
            // k0 is 1 on the edge, and k1 turns the excess into an approximate distance. With
            // radii 20 and 10, the point 40 to the right has k0 2 and k1 0.1, giving 20.
            const float k0 = length({q.x / r.x, q.y / r.y});
            const float k1 = length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
            // At the centre k0 and k1 are both zero, so the division is replaced by the depth to
            // the nearer edge. Both radii must be non-zero.
            if (k1 < 1e-9f) return -std::min(r.x, r.y);
            return k0 * (k0 - 1.0f) / k1;
          },
          boxAt(centre, radiusX * 2, radiusY * 2)};
}

Shape polygon(std::vector<Vec2> points) {
  // Reading the first point requires a non-empty list.
  Box bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2& v : points) bounds = bounds.united({v.x, v.y, v.x, v.y});
  // Copying a std::function copies its captures, so the points are shared and constant rather than
  // duplicated with each copy of the shape.
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return {[pts](Vec2 p) {
            const std::vector<Vec2>& v = *pts;
            float best = dot(p - v[0], p - v[0]);
            float sign = 1.0f;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
              const Vec2 e = v[j] - v[i];
              const Vec2 w = p - v[i];
              // This is the offset from p to the nearest point of the edge, with the clamp keeping
              // that point between the two ends. Neighbouring points must differ, because the
              // edge's squared length is the divisor.
              const Vec2 b = w - e * clamp01(dot(w, e) / dot(e, e));
              best = std::min(best, dot(b, b));
              const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              // The sign flips for each edge crossed by a sideways ray from p, so an odd count
              // means inside. Both directions of travel are handled, and the points may run either
              // way round.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(best);
          },
          bounds};
}

Shape star(Vec2 centre, float outer, float inner, int points, float angle) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate in steps of pi / points, which is 36 degrees for five tips;
    // subtracting a quarter turn starts at the top.
    const float a = angle - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
    v.push_back(centre + polar(i % 2 == 0 ? outer : inner, a));
  }
  return polygon(std::move(v));
}

namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  // A segment of zero length falls back to the distance from its single point.
  const float h = dot(ba, ba) > 0 ? clamp01(dot(pa, ba) / dot(ba, ba)) : 0.0f;
  return length(pa - ba * h);
}

}  // namespace

Shape segment(Vec2 a, Vec2 b, float width) {
  return polyline({a, b}, width);
}

Shape polyline(std::vector<Vec2> points, float width) {
  const float half = width * 0.5f;
  Box bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2& v : points) bounds = bounds.united({v.x, v.y, v.x, v.y});
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return {[pts, half](Vec2 p) {
            const std::vector<Vec2>& v = *pts;
            // Starting from the first point lets a one-point line work as a round dot, since the
            // loop then has nothing to do.
            float best = length(p - v[0]);
            for (std::size_t i = 1; i < v.size(); ++i)
              best = std::min(best, segmentDistance(p, v[i - 1], v[i]));
            return best - half;
          },
          bounds.grown(half)};
}

std::vector<Vec2> arcPoints(Vec2 centre, float radiusX, float radiusY, float from, float to,
                            int steps) {
  std::vector<Vec2> out;
  // Both ends are included, so 4 steps give 5 points. Steps must be above zero because it is a
  // divisor.
  for (int i = 0; i <= steps; ++i) {
    const float a = mixf(from, to, static_cast<float>(i) / static_cast<float>(steps));
    out.push_back({centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)});
  }
  return out;
}

Shape ground(std::function<float(float)> height, float left, float right, float bottom) {
  float top = bottom;
  // The highest ridge point has the smallest y. Sampling every half unit can miss a sharp peak,
  // which the 2 units of slack in the bounds allow for.
  for (float x = left; x <= right; x += 0.5f) top = std::min(top, height(x));
  return {[height = std::move(height), bottom](Vec2 p) {
            const float h = height(p.x);
            // The samples are half a unit apart, so doubling their difference gives the slope per
            // unit. Dividing by the slant length then turns the vertical gap into a nearly
            // perpendicular one: at slope 1, a gap of 10 becomes about 7.1.
            const float slope = (height(p.x + 0.25f) - height(p.x - 0.25f)) * 2.0f;
            const float toRidge = (h - p.y) / std::sqrt(1.0f + slope * slope);
            // The sides left and right appear in the bounds and not in the distance, which carries
            // on past them.
            return std::max(toRidge, p.y - bottom);
          },
          {left, top - 2, right, bottom}};
}

Shape halfPlaneBelow(float y, Box bounds) {
  return {[y](Vec2 p) { return y - p.y; }, {bounds.left, y, bounds.right, bounds.bottom}};
}

Shape unite(Shape a, Shape b) {
  // The bounds are taken first because the captures below move both shapes away.
  const Box bounds = a.bounds.united(b.bounds);
  return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); }, bounds};
}

Shape unite(std::vector<Shape> shapes) {
  // The list must hold at least one shape, as its first entry starts the bounds.
  Box bounds = shapes.front().bounds;
  for (const Shape& s : shapes) bounds = bounds.united(s.bounds);
  auto all = std::make_shared<const std::vector<Shape>>(std::move(shapes));
  return {[all](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            for (const Shape& s : *all) best = std::min(best, s(p));
            return best;
          },
          bounds};
}

Shape subtract(Shape from, Shape cut) {
  const Box bounds = from.bounds;
  return {
      [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); },
      bounds};
}

Shape intersect(Shape a, Shape b) {
  const Box bounds = a.bounds.intersected(b.bounds);
  return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); }, bounds};
}

Shape grown(Shape s, float by) {
  // Shrinking keeps the original box, which is larger than needed but still holds the shape.
  const Box bounds = s.bounds.grown(std::max(by, 0.0f));
  return {[s = std::move(s), by](Vec2 p) { return s(p) - by; }, bounds};
}

Shape outlineOf(Shape s, float width) {
  const Box bounds = s.bounds.grown(width * 0.5f);
  return {[s = std::move(s), half = width * 0.5f](Vec2 p) { return std::abs(s(p)) - half; },
          bounds};
}

Shape translated(Shape s, Vec2 by) {
  const Box bounds = s.bounds.shifted(by);
  return {[s = std::move(s), by](Vec2 p) { return s(p - by); }, bounds};
}

Shape rotatedAbout(Shape s, Vec2 pivot, float angle) {
  const Box& b = s.bounds;
  // Starting from the pivot may widen the box when the shape lies away from it, but all four
  // turned corners are still held.
  Box bounds{pivot.x, pivot.y, pivot.x, pivot.y};
  for (Vec2 corner : {Vec2{b.left, b.top}, Vec2{b.right, b.top}, Vec2{b.left, b.bottom},
                      Vec2{b.right, b.bottom}}) {
    const Vec2 r = pivot + rotated(corner - pivot, angle);
    bounds = bounds.united({r.x, r.y, r.x, r.y});
  }
  return {
      [s = std::move(s), pivot, angle](Vec2 p) { return s(pivot + rotated(p - pivot, -angle)); },
      bounds};
}

Shape scaledAbout(Shape s, Vec2 pivot, float factorX, float factorY) {
  const Box& b = s.bounds;
  const Box bounds{pivot.x + (b.left - pivot.x) * factorX, pivot.y + (b.top - pivot.y) * factorY,
                   pivot.x + (b.right - pivot.x) * factorX,
                   pivot.y + (b.bottom - pivot.y) * factorY};
  // Uneven scaling distorts distances, and the smaller factor keeps the result from overstating
  // them. Both factors must be positive, since they divide the point and order the bounds.
  const float shrink = std::min(factorX, factorY);
  return {[s = std::move(s), pivot, factorX, factorY, shrink](Vec2 p) {
            const Vec2 q{pivot.x + (p.x - pivot.x) / factorX, pivot.y + (p.y - pivot.y) / factorY};
            return s(q) * shrink;
          },
          bounds};
}

}  // namespace art
