/*
 * Pins down the difficulty formula: a weight for the brick's type and effect, times its y divided
 * by 20, summed over the level.
 */
#include "difficulty.hpp"

#include <gtest/gtest.h>

namespace bf::levels {
namespace {

TEST(Difficulty, WeighsEachBrickByKindEffectAndDepth) {
  struct Case {
    BrickType type;
    Effect effect;
    int y;
    double expected;
  };
  // At y 400 the depth factor is 20, so the expected values show the weight directly. Movement
  // doubles the weight, and the last case at y 246 gives 4 * 12.3 = 49.2.
  const Case cases[] = {
      {BrickType::kSingle, Effect::kNone, 400, 20},       // 1 * 400 / 20
      {BrickType::kDouble, Effect::kNone, 400, 40},       // 2
      {BrickType::kSolid, Effect::kNone, 400, 200},       // 10
      {BrickType::kPortal, Effect::kNone, 400, 600},      // 30
      {BrickType::kSingle, Effect::kHidden, 400, 320},    // 1 + 15
      {BrickType::kDouble, Effect::kLeftRight, 400, 80},  // 2 * 2
      {BrickType::kDouble, Effect::kUpDown, 246, 2 * 2 * 12.3},
  };
  for (const Case& c : cases) {
    Brick b{80, c.y, c.type, 0, c.effect};
    EXPECT_DOUBLE_EQ(brickDifficulty(b), c.expected)
        << "type " << static_cast<int>(c.type) << " effect " << effectCode(c.effect);
  }
}

TEST(Difficulty, ScoreIsTheSumOverBricks) {
  std::vector<Brick> bricks = {{80, 400, BrickType::kSingle, 0, Effect::kNone},
                               {160, 400, BrickType::kSolid, 0, Effect::kNone}};
  // The single brick adds 20 and the solid one 200.
  EXPECT_DOUBLE_EQ(difficultyScore(bricks), 220);
  EXPECT_DOUBLE_EQ(difficultyScore({}), 0);
}

}  // namespace
}  // namespace bf::levels
