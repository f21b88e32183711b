#include "reachability.hpp"

#include <gtest/gtest.h>

#include "level_checks.hpp"

namespace bf::levels {
namespace {

Brick wall(int x, int y) {
  return {x, y, BrickType::kSolid, kWhite, Effect::kNone};
}
Brick portalAt(int x, int y) {
  return {x, y, BrickType::kPortal, kWhite, Effect::kNone};
}
Brick target(int x, int y) {
  return {x, y, BrickType::kSingle, 255, Effect::kNone};
}

// A room of walls around a target at (400, 406), spanning x 320..560 and
// y 366..486. The bottom wall runs from floorLeft to floorRight (exclusive)
// in steps of a brick; anything left out of it is a doorway.
std::vector<Brick> room(int floorLeft = 320, int floorRight = 560) {
  std::vector<Brick> bricks;
  for (int x = 320; x < 560; x += 80) bricks.push_back(wall(x, 366 - 40));
  bricks.push_back(wall(240, 326));
  bricks.push_back(wall(560, 326));
  for (int y = 366; y < 486; y += 40) {
    bricks.push_back(wall(240, y));
    bricks.push_back(wall(560, y));
  }
  for (int x = floorLeft; x < floorRight; x += 80) bricks.push_back(wall(x, 486));
  bricks.push_back(wall(240, 486));
  bricks.push_back(wall(560, 486));
  bricks.push_back(target(400, 406));
  return bricks;
}

TEST(Reachability, OpenFieldBricksAreReachable) {
  EXPECT_TRUE(unreachableBricks({target(80, 246), target(800, 1206)}, kBallSize).empty());
}

TEST(Reachability, ASealedRoomHidesItsBrick) {
  std::vector<Brick> bricks = room();
  EXPECT_EQ(unreachableBricks(bricks, kBallSize), std::vector<std::size_t>{bricks.size() - 1});
}

TEST(Reachability, ADoorwayLetsTheBallIn) {
  std::vector<Brick> bricks = room(320, 400);  // the floor misses x 400..560
  EXPECT_TRUE(unreachableBricks(bricks, kBallSize).empty());
  EXPECT_TRUE(unreachableBricks(bricks, kRoomyProbeSize).empty());
}

TEST(Reachability, AHalfBrickSlotAdmitsTheBallButNotTheRoomyProbe) {
  std::vector<Brick> bricks = room();
  // Move the middle floor wall half a brick right: a 40 px slot opens.
  for (Brick& b : bricks) {
    if (b.type == BrickType::kSolid && b.y == 486 && b.x == 400) b.x = 440;
    if (b.type == BrickType::kSolid && b.y == 486 && b.x == 480) b.x = 520;
  }
  bricks.erase(std::remove_if(bricks.begin(), bricks.end(),
                              [](const Brick& b) {
                                return b.type == BrickType::kSolid && b.y == 486 && b.x == 560;
                              }),
               bricks.end());
  bricks.push_back(wall(600, 486));
  EXPECT_TRUE(unreachableBricks(bricks, kBallSize).empty());
  EXPECT_FALSE(unreachableBricks(bricks, kRoomyProbeSize).empty());
}

TEST(Reachability, PortalsCarryTheBallIntoSealedRooms) {
  std::vector<Brick> sealed = room();
  sealed.push_back(portalAt(320, 446));  // inside the room, beside nothing
  EXPECT_FALSE(unreachableBricks(sealed, kBallSize).empty()) << "no way in without a second portal";

  sealed.push_back(portalAt(400, 900));
  EXPECT_TRUE(unreachableBricks(sealed, kBallSize).empty());
  EXPECT_TRUE(unreachableBricks(sealed, kRoomyProbeSize).empty());
}

TEST(Reachability, APortalInAWallIsPassable) {
  std::vector<Brick> bricks = room();
  for (Brick& b : bricks) {
    if (b.type == BrickType::kSolid && b.y == 486 && b.x == 400) b.type = BrickType::kPortal;
  }
  EXPECT_TRUE(unreachableBricks(bricks, kBallSize).empty());
}

TEST(Reachability, AMovingWallBlocksAllOfItsTravel) {
  // A still wall row with a doorway at x 400..480, and a sliding wall that
  // can cross the doorway.
  std::vector<Brick> bricks;
  for (int x = 80; x <= 800; x += 80) {
    if (x != 400 && x != 480) bricks.push_back(wall(x, 606));
  }
  bricks.push_back(target(400, 306));
  EXPECT_TRUE(unreachableBricks(bricks, kBallSize).empty());

  Brick slider = wall(400, 646);
  slider.effect = Effect::kLeftRight;
  bricks.push_back(slider);
  bricks.push_back(wall(80, 646));
  bricks.push_back(wall(800, 646));
  EXPECT_FALSE(unreachableBricks(bricks, kBallSize).empty());
}

}  // namespace
}  // namespace bf::levels
