/*
 * Tests the rules a level must keep, by feeding checkLevel small brick lists and searching its
 * messages for a telling phrase. Most cases start from one sound row of bricks and add the flaw,
 * so that the flaw is what brings up the message.
 */
#include "level_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bf::levels {
namespace {

// The defaults make a plain breakable brick, so a case spells out just what matters to it.
Brick at(int x, int y, BrickType type = BrickType::kSingle, Effect effect = Effect::kNone) {
  return {x, y, type, makeColour(200, 80, 80), effect};
}

// A fine level: one full row of single bricks along the top.
std::vector<Brick> topRow() {
  std::vector<Brick> bricks;
  for (int x = kAreaLeft; x <= kMaxBrickX; x += kBrickWidth) bricks.push_back(at(x, kAreaTop));
  return bricks;
}

// Looks for a part of a message, so a case still passes when its bricks cause other faults as
// well.
bool mentions(const std::vector<std::string>& faults, const std::string& text) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

TEST(LevelChecks, AFineLevelHasNoFaults) {
  std::vector<Brick> bricks = topRow();
  // Bricks that only touch along an edge do not overlap.
  bricks.push_back(at(80, 286));
  // Touches the brick above along its top edge and the one before it along its left edge.
  bricks.push_back(at(160, 286, BrickType::kSolid));
  EXPECT_TRUE(checkLevel(bricks, {}).empty());
}

TEST(LevelChecks, FindsEachKindOfFault) {
  struct Case {
    std::string what;
    std::vector<Brick> extra;
    std::string expected;
  };
  // Each position breaks the rule it is named for: 100 is 20 px past a 40 px column, and 610 is
  // 364 px below the area's top, no multiple of 20. The slider can go from 160 to 200, so 40 px
  // where it needs a brick's width; the lift from 646 to 666, so 20 px where it needs a brick's
  // height.
  const Case cases[] = {
      {"off the grid sideways", {at(100, 606)}, "off the half-brick grid"},
      {"off the grid downwards", {at(80, 610)}, "off the half-brick grid"},
      {"beyond the right edge", {at(840, 606)}, "outside the bricks' area"},
      {"below the lowest row", {at(80, 1226)}, "outside the bricks' area"},
      {"above the area", {at(80, 226)}, "outside the bricks' area"},
      {"on top of another", {at(120, 266)}, "overlaps"},
      {"hidden wall", {at(80, 606, BrickType::kSolid, Effect::kHidden)}, "hidden but cannot"},
      {"slider boxed in",
       {at(80, 606, BrickType::kSolid), at(160, 606, BrickType::kSingle, Effect::kLeftRight),
        at(280, 606, BrickType::kSolid)},
       "has 40 px to move, needs 80"},
      {"lift boxed in",
       {at(80, 606, BrickType::kSolid), at(80, 646, BrickType::kDouble, Effect::kUpDown),
        at(80, 706, BrickType::kSolid)},
       "has 20 px to move, needs 40"},
  };
  for (const Case& c : cases) {
    std::vector<Brick> bricks = topRow();
    bricks.insert(bricks.end(), c.extra.begin(), c.extra.end());
    std::vector<std::string> faults = checkLevel(bricks, {});
    EXPECT_TRUE(mentions(faults, c.expected)) << c.what;
  }
}

TEST(LevelChecks, CountsBreakableAndVisibleBricks) {
  // A portal and an indestructible brick both count as unbreakable, so none is left to hold a
  // star.
  std::vector<Brick> walls = {at(80, 246, BrickType::kSolid), at(160, 246, BrickType::kPortal)};
  std::vector<std::string> faults = checkLevel(walls, {});
  EXPECT_TRUE(mentions(faults, "only 0 breakable bricks to hold 3 stars"));

  // Hidden bricks can hold stars but do not count toward the win.
  std::vector<Brick> hidden;
  // Ten bricks, enough for the stars, so the visible count is the one that fails.
  for (int x = 80; x <= 800; x += 80)
    hidden.push_back(at(x, 246, BrickType::kSingle, Effect::kHidden));
  faults = checkLevel(hidden, {});
  EXPECT_FALSE(mentions(faults, "stars"));
  EXPECT_TRUE(mentions(faults, "only 0 visible bricks count toward the win"));
}

TEST(LevelChecks, EarlyLevelsKeepTheGroundNearTheBatOpen) {
  std::vector<Brick> bricks = topRow();
  // The bottom edge is at 966 + 40 = 1006.
  bricks.push_back(at(400, 966));  // its bottom edge sits on the line: still fine
  EXPECT_TRUE(checkLevel(bricks, {true}).empty());
  // Half a row lower the bottom edge is at 1026 and crosses the line. The same bricks pass with
  // the flag off, so the rule hangs on the flag alone.
  bricks.push_back(at(480, 986));
  EXPECT_TRUE(mentions(checkLevel(bricks, {true}), "open ground"));
  EXPECT_FALSE(mentions(checkLevel(bricks, {false}), "open ground"));
}

}  // namespace
}  // namespace bf::levels
