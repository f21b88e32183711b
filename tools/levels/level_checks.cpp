/*
 * Tests one level's bricks for placement, overlaps, counts, room to move and reach, and returns
 * the faults as text. The checks read the same brick list and append to one shared fault list, so
 * a brick can appear in it several times. The last reach check depends on that list being empty,
 * so it has to stay at the end.
 */
#include "level_checks.hpp"

#include <algorithm>

#include "movement.hpp"
#include "reachability.hpp"

namespace bf::levels {
namespace {

std::string describe(const Brick& b) {
  return "brick at (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
}

using Faults = std::vector<std::string>;

void checkPlacement(const std::vector<Brick>& bricks, const LevelRules& rules, Faults& faults) {
  for (const Brick& b : bricks) {
    // A position outside the area can still lie on the grid, so the range has its own test below.
    // Left of or above the area the remainder may be negative, hence the comparison with zero.
    if ((b.x - kAreaLeft) % kGridStepX != 0 || (b.y - kAreaTop) % kGridStepY != 0)
      faults.push_back(describe(b) + " is off the half-brick grid");
    if (b.x < kAreaLeft || b.x > kMaxBrickX || b.y < kAreaTop || b.y > kMaxBrickY)
      faults.push_back(describe(b) + " is outside the bricks' area");
    // Measured at the brick's bottom edge; a brick that ends exactly at the limit passes.
    if (rules.keepGroundOpen && b.y + kBrickHeight > kOpenGroundTop)
      faults.push_back(describe(b) + " stands in the open ground an early level keeps free");
    if (b.effect == Effect::kHidden && !isBreakable(b))
      faults.push_back(describe(b) + " is hidden but cannot be broken");
  }
}

void checkOverlaps(const std::vector<Brick>& bricks, Faults& faults) {
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    // Starting after i reports each overlapping pair once and never compares a brick with itself.
    for (std::size_t j = i + 1; j < bricks.size(); ++j) {
      if (boxOf(bricks[i]).overlaps(boxOf(bricks[j])))
        faults.push_back(describe(bricks[i]) + " overlaps " + describe(bricks[j]));
    }
  }
}

void checkCounts(const std::vector<Brick>& bricks, Faults& faults) {
  auto breakable = std::count_if(bricks.begin(), bricks.end(), isBreakable);
  // Hidden bricks can hold stars but do not count here, so a level with enough breakable bricks
  // can still fail this count.
  auto visible = std::count_if(bricks.begin(), bricks.end(), countsTowardWin);
  if (breakable < kStarsPerLevel)
    faults.push_back("only " + std::to_string(breakable) + " breakable bricks to hold " +
                     std::to_string(kStarsPerLevel) + " stars");
  if (visible < kMinVisibleCountable)
    faults.push_back("only " + std::to_string(visible) + " visible bricks count toward the win");
}

void checkMovingRoom(const std::vector<Brick>& bricks, Faults& faults) {
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const Brick& b = bricks[i];
    if (!isMoving(b)) continue;
    int needed = b.effect == Effect::kLeftRight ? kMinSidewaysTravel : kMinUpDownTravel;
    int travel = travelOf(bricks, i).length();
    if (travel < needed)
      faults.push_back(describe(b) + " has " + std::to_string(travel) + " px to move, needs " +
                       std::to_string(needed));
  }
}

void checkReach(const std::vector<Brick>& bricks, int probeSize, const std::string& what,
                Faults& faults) {
  for (std::size_t i : unreachableBricks(bricks, probeSize))
    faults.push_back(describe(bricks[i]) + " cannot be reached " + what);
}

}  // namespace

std::vector<std::string> checkLevel(const std::vector<Brick>& bricks, const LevelRules& rules) {
  Faults faults;
  checkPlacement(bricks, rules, faults);
  checkOverlaps(bricks, faults);
  checkCounts(bricks, faults);
  checkMovingRoom(bricks, faults);
  checkReach(bricks, kBallSize, "by the ball", faults);
  // Held back until the level has no faults, so that a brick already reported as out of the ball's
  // reach is not listed again.
  if (faults.empty()) checkReach(bricks, kRoomyProbeSize, "through passages a bot can use", faults);
  return faults;
}

}  // namespace bf::levels
