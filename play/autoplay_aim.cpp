/*
 * Plays shots forward from the bat to find the offset whose ball reaches a brick soonest. The
 * constructor copies the solids' boxes into three grids, so bricks that move or break later are
 * not seen. Each of 17 offsets gives a direction, which is stepped one unit at a time against
 * those grids; the lowest score wins.
 */
#include "play/autoplay_aim.hpp"

#include <cmath>
#include <numbers>

#include "engine/screen.hpp"
#include "play/base_solid.hpp"
#include "play/bat.hpp"
#include "play/brick.hpp"

namespace bf {

namespace {

constexpr double kBallHalf = 14;
constexpr double kLandingY = Bat::kY - kBallHalf;
constexpr double kEndAngle = 63 * std::numbers::pi / 180;
constexpr int kCandidates = 8;   // each side of the centre
constexpr double kMaxAim = 0.8;  // of the bat's half-width, to keep a margin
constexpr int kHorizon = 2400;   // unit steps played forward
constexpr int kMiss = 1 << 30;
// A portal is a way on to where the bricks may be, but a brick is better.
constexpr int kPortalDetour = 3000;
enum Found { kNone = 0, kBrick = 1, kPortalEntry = 2 };

}  // namespace

std::uint64_t botMix(std::uint64_t v) {
  v += 0x9e3779b97f4a7c15ULL;
  v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ULL;
  v = (v ^ (v >> 27)) * 0x94d049bb133111ebULL;
  return v ^ (v >> 31);
}

AimPlanner::AimPlanner(const Screen& screen) {
  std::vector<Rect> walls, targets, portals;
  for (const BaseSolid* solid : screen.all<BaseSolid>()) {
    if (!solid->isA(Brick::kKind)) {
      walls.push_back(solid->box());
      continue;
    }
    const Brick& brick = static_cast<const Brick&>(*solid);
    if (brick.type == kPortal)  // sends the ball somewhere else: worth a try
      portals.push_back(brick.box());
    else
      (brick.type == kIndestructible ? walls : targets).push_back(brick.box());
  }
  walls_.build(walls);
  targets_.build(targets);
  portals_.build(portals);
}

bool AimPlanner::blocked(double x, double y, int& found) const {
  const Rect ball{x - kBallHalf, y - kBallHalf, x + kBallHalf, y + kBallHalf};
  // Targets are tested first, so a ball touching a brick and a wall at once counts as reaching the
  // brick. A wall leaves `found` unchanged.
  if (targets_.overlapsAny(ball)) {
    found = kBrick;
    return true;
  }
  if (portals_.overlapsAny(ball)) {
    found = kPortalEntry;
    return true;
  }
  return walls_.overlapsAny(ball);
}

int AimPlanner::stepsToTarget(double x, double y, double dx, double dy) const {
  int target = kNone;
  for (int step = 0; step < kHorizon; ++step) {
    x += dx;
    if (blocked(x, y, target)) {
      if (target != kNone) return target == kBrick ? step : step + kPortalDetour;
      // One dx undoes the move and the other steps back the new way, as in BallContact::bounce.
      x -= 2 * dx;
      dx = -dx;
    }
    y += dy;
    if (blocked(x, y, target)) {
      if (target != kNone) return target == kBrick ? step : step + kPortalDetour;
      y -= 2 * dy;
      dy = -dy;
    }
    if (y > kLandingY) return kMiss;
  }
  return kMiss;
}

bool AimPlanner::bestOffset(double landingX, double halfWidth, std::uint64_t variety,
                            double& offset) const {
  double bestScore = kMiss;
  for (int k = -kCandidates; k <= kCandidates; ++k) {
    const double candidate = kMaxAim * halfWidth * k / kCandidates;
    // The angle rule of Bat::returnBalls: with k = 8 and a half-width of 80 the offset is 64 and
    // theta 50.4 degrees, so the bat stands right of the ball and sends it up and left.
    const double theta = candidate / halfWidth * kEndAngle;
    const int steps = stepsToTarget(landingX, kLandingY - 1, -std::sin(theta), -std::cos(theta));
    if (steps == kMiss) continue;
    const double jitter = static_cast<double>(botMix(variety * 31 + k + 100) % 1000) / 1000;
    // The factor runs from 1 to just under 1.5: a shot of 200 steps can lose to one of 290, but
    // not to one of 300.
    const double score = steps * (1 + 0.5 * jitter);
    if (score < bestScore) {
      bestScore = score;
      offset = candidate;
    }
  }
  return bestScore < kMiss;
}

}  // namespace bf
