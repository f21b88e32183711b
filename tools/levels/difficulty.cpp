#include "difficulty.hpp"

namespace bf::levels {
namespace {

double typeWeight(BrickType type) {
  switch (type) {
    case BrickType::kSingle:
      return 1;
    case BrickType::kDouble:
      return 2;
    case BrickType::kSolid:
      return 10;
    case BrickType::kPortal:
      return 30;
  }
  return 0;
}

// The weight times the height; the division by 20 comes last, once for the
// whole layout, as the editor does it.
double weightedHeight(const Brick& brick) {
  double weight = typeWeight(brick.type);
  if (brick.effect == Effect::kHidden) weight += 15;
  if (isMoving(brick)) weight *= 2;
  return weight * brick.y;
}

}  // namespace

double brickDifficulty(const Brick& brick) {
  return weightedHeight(brick) / 20;
}

double difficultyScore(const std::vector<Brick>& bricks) {
  double sum = 0;
  for (const Brick& b : bricks) sum += weightedHeight(b);
  return sum / 20;
}

}  // namespace bf::levels
