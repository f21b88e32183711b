/*
 * Tests how far moving bricks can travel and what area they sweep. A travel gives positions of the
 * left or top edge, so its far end lies one brick short of the obstacle, while a swept box reaches
 * right up to it.
 */
#include "movement.hpp"

#include <gtest/gtest.h>

namespace bf::levels {
namespace {

Brick still(int x, int y) {
  return {x, y, BrickType::kSingle, 0, Effect::kNone};
}
Brick moving(int x, int y, Effect e) {
  return {x, y, BrickType::kSingle, 0, e};
}

TEST(Movement, SlidersRunBetweenTheWallsAndStopAtBricksInTheirRows) {
  struct Case {
    std::string what;
    std::vector<Brick> others;
    int from, to;
  };
  // The brick at 120 ends at 200, where the travel starts; the one at 640 stops it at 640 - 80 =
  // 560. A brick at y 626 shares rows with the slider's 606 to 646, one at 646 just touches them.
  const Case cases[] = {
      {"alone", {}, 80, 800},
      {"bricks on both sides", {still(120, 606), still(640, 606)}, 200, 560},
      {"a brick half a row lower still blocks", {still(640, 626)}, 80, 560},
      {"a brick a whole row lower does not", {still(640, 646)}, 80, 800},
  };
  for (const Case& c : cases) {
    // The moving brick goes in first, so its index is 0 in each case.
    std::vector<Brick> bricks = {moving(400, 606, Effect::kLeftRight)};
    bricks.insert(bricks.end(), c.others.begin(), c.others.end());
    Travel t = travelOf(bricks, 0);
    EXPECT_EQ(t.from, c.from) << c.what;
    EXPECT_EQ(t.to, c.to) << c.what;
  }
}

TEST(Movement, LiftsRunFromTheTopWallToTheLowestRowAndStopAtBricksInTheirColumns) {
  struct Case {
    std::string what;
    std::vector<Brick> others;
    int from, to;
  };
  // Upwards a lift may go past the bricks' area at 246 to the wall at 200; downwards it stops at
  // 1246 - 40 = 1206.
  const Case cases[] = {
      {"alone", {}, 200, 1206},
      {"bricks above and below", {still(400, 406), still(400, 806)}, 446, 766},
      {"a brick half a brick aside still blocks", {still(440, 806)}, 200, 766},
      {"a brick a whole brick aside does not", {still(480, 806)}, 200, 1206},
  };
  for (const Case& c : cases) {
    std::vector<Brick> bricks = {moving(400, 606, Effect::kUpDown)};
    bricks.insert(bricks.end(), c.others.begin(), c.others.end());
    Travel t = travelOf(bricks, 0);
    EXPECT_EQ(t.from, c.from) << c.what;
    EXPECT_EQ(t.to, c.to) << c.what;
  }
}

TEST(Movement, TheSweptBoxCoversTheWholeTravel) {
  std::vector<Brick> bricks = {moving(400, 606, Effect::kLeftRight), still(640, 606),
                               moving(80, 246, Effect::kUpDown), still(80, 406), still(800, 806)};
  Box slide = sweptBox(bricks, 0);
  EXPECT_EQ(slide.left, 80);  // the lift and its stop stand in other rows
  // The travel ends at 560, and the brick's own width takes the box to 640.
  EXPECT_EQ(slide.right, 640);
  EXPECT_EQ(slide.top, 606);
  EXPECT_EQ(slide.bottom, 646);

  Box lift = sweptBox(bricks, 2);
  EXPECT_EQ(lift.top, 200);
  // The lift's top edge stops at 366, so its bottom edge meets the brick at 406.
  EXPECT_EQ(lift.bottom, 406);

  Box fixed = sweptBox(bricks, 4);
  EXPECT_EQ(fixed.left, 800);
  EXPECT_EQ(fixed.bottom, 846);
}

}  // namespace
}  // namespace bf::levels
