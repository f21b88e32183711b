/*
 * Gathers the tap boxes in two passes over the entities, the first finding the depth of the
 * topmost modal one and the second collecting from what is not beneath it; also measures the gap
 * between two boxes.
 */
#include "engine/tap_targets.hpp"

#include <algorithm>

#include "engine/entity.hpp"
#include "engine/screen.hpp"

namespace bf {

namespace {

bool takesTaps(const Screen& screen, const Entity& e) {
  return e.alive() && e.visible && (!screen.frozen() || e.runsWhileFrozen());
}

}  // namespace

std::vector<Rect> tapTargets(const Screen& screen) {
  // Entities drawn under the topmost modal one (larger depths) take no taps.
  bool covered = false;
  double coverDepth = 0;
  for (const auto& e : screen.entities()) {
    if (!takesTaps(screen, *e) || !e->modal()) continue;
    // The smallest depth is the nearest to the viewer; covered tells a modal entity at depth 0
    // from none at all.
    if (!covered || e->depth < coverDepth) coverDepth = e->depth;
    covered = true;
  }
  std::vector<Rect> out;
  for (const auto& e : screen.entities()) {
    // The modal entity itself, and others at its depth, still give their targets.
    if (!takesTaps(screen, *e) || (covered && e->depth > coverDepth)) continue;
    e->tapTargets(out);
  }
  return out;
}

double gapBetween(const Rect& a, const Rect& b) {
  // Overlapping spans make both differences negative, so the 0 wins.
  const double across = std::max({0.0, b.left - a.right, a.left - b.right});
  const double down = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::max(across, down);
}

}  // namespace bf
