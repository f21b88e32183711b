/*
 * Compares the box of each free ball with the solids on the screen and keeps the largest depth
 * found, leaving out solids a ball may pass through.
 */
#include "tests/support/ball_overlap.hpp"

#include <algorithm>

#include "play/ball.hpp"
#include "play/base_solid.hpp"
#include "play/brick.hpp"

namespace bf::test {

namespace {

bool passedThrough(const BaseSolid& solid) {
  // The kind is checked first because the cast below is valid only for a Brick.
  if (!solid.isA(Brick::kKind)) return false;
  const Brick& brick = static_cast<const Brick&>(solid);
  return brick.type == kPortal || (brick.breakable() && brick.hp <= 0);
}

// How far a box must move along one axis to leave the other.
double depth(const Rect& a, const Rect& b) {
  if (!a.overlaps(b)) return 0;
  // The shortest way out counts: 2 pixels across and 9 down gives 2.
  return std::min({a.right - b.left, b.right - a.left, a.bottom - b.top, b.bottom - a.top});
}

}  // namespace

double deepestBallOverlap(const Screen& screen) {
  double deepest = 0;
  screen.forEach<Ball>([&](const Ball& ball) {
    if (ball.stuck != 0 || ball.inFlight()) return;
    const Rect box = ball.box();
    screen.forEach<BaseSolid>([&](const BaseSolid& solid) {
      if (!passedThrough(solid)) deepest = std::max(deepest, depth(box, solid.box()));
    });
  });
  return deepest;
}

}  // namespace bf::test
