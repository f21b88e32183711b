// A ball found inside a solid is put out at the nearest free place. Every
// solid is a box and so is the ball, so the nearest free place has each
// coordinate either where the ball is or flush with an edge of some solid:
// trying those, nearest first, finds it.
#include "play/ball_rescue.hpp"

#include <algorithm>

#include "play/ball.hpp"
#include "play/base_solid.hpp"
#include "play/brick.hpp"
#include "play/play_field.hpp"

namespace bf {

namespace {

struct Candidate {
  double x, y, distance;
};

// The ball's coordinate, and every one that puts the ball's box flush
// against a solid's edge, along one axis, within [low, high].
std::vector<double> stops(double at, double low, double high, const std::vector<double>& edges) {
  std::vector<double> out{at};
  for (double e : edges)
    if (e >= low && e <= high) out.push_back(e);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool overlapsAny(const Rect& box, const std::vector<Rect>& solids) {
  return std::any_of(solids.begin(), solids.end(), [&](const Rect& s) { return s.overlaps(box); });
}

}  // namespace

bool insideSolid(const std::vector<Entity*>& solidsHere) {
  return std::any_of(solidsHere.begin(), solidsHere.end(), [](const Entity* e) {
    return !e->isA(Brick::kKind) || static_cast<const Brick*>(e)->type != kPortal;
  });
}

std::optional<Spot> nearestFreeSpot(const Ball& ball) {
  const Rect shape = ball.boxAt(0, 0);
  std::vector<Rect> solids;
  std::vector<double> xEdges, yEdges;
  ball.screen().forEach<BaseSolid>([&](const BaseSolid& s) {
    const Rect b = s.box();
    solids.push_back(b);
    xEdges.push_back(b.left - shape.right);
    xEdges.push_back(b.right - shape.left);
    yEdges.push_back(b.top - shape.bottom);
    yEdges.push_back(b.bottom - shape.top);
  });
  const double left = kOpenField.left - shape.left, right = kOpenField.right - shape.right;
  const double top = kOpenField.top - shape.top, bottom = kOpenField.bottom;
  std::vector<Candidate> candidates;
  for (double x : stops(std::clamp(ball.x, left, right), left, right, xEdges))
    for (double y : stops(std::clamp(ball.y, top, bottom), top, bottom, yEdges))
      candidates.push_back({x, y, (x - ball.x) * (x - ball.x) + (y - ball.y) * (y - ball.y)});
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  for (const Candidate& c : candidates)
    if (!overlapsAny(shape.moved(c.x, c.y), solids)) return Spot{c.x, c.y};
  return std::nullopt;
}

}  // namespace bf
