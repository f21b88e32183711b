/*
 * Compares the written level text character by character, so a change in spacing, order or codes
 * fails here. The values per brick are x, y, type, colour and effect.
 */
#include "level_file.hpp"

#include <gtest/gtest.h>

namespace bf::levels {
namespace {

TEST(LevelFile, FlattensFiveValuesPerBrickOnOneLine) {
  std::vector<Brick> bricks = {
      {80, 246, BrickType::kSingle, 255, Effect::kNone},
      {160, 246, BrickType::kDouble, 65280, Effect::kLeftRight},
  };
  EXPECT_EQ(levelFileText(bricks), R"({"bricks":[80,246,0,255,"",160,246,1,65280,"LR"]})");
}

TEST(LevelFile, WritesEveryTypeAndEffectCode) {
  // Between them the bricks cover type codes 0 to 3, and the effects as an empty string, "UD" and
  // "HIDE"; "LR" is covered above.
  std::vector<Brick> bricks = {
      {80, 246, BrickType::kSolid, kWhite, Effect::kNone},
      {160, 246, BrickType::kPortal, kWhite, Effect::kNone},
      {240, 246, BrickType::kSingle, 1, Effect::kUpDown},
      {320, 246, BrickType::kDouble, 2, Effect::kHidden},
  };
  EXPECT_EQ(levelFileText(bricks), R"({"bricks":[80,246,2,16777215,"",160,246,3,16777215,"",)"
                                   R"(240,246,0,1,"UD",320,246,1,2,"HIDE"]})");
}

TEST(LevelFile, AnEmptyLevelStillHasItsBricksArray) {
  EXPECT_EQ(levelFileText({}), R"({"bricks":[]})");
}

}  // namespace
}  // namespace bf::levels
