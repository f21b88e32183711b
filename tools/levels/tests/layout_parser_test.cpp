/*
 * Tests how rows of text become bricks. Two equal symbols make one brick, each character stands
 * for half a brick's width, and faulty symbols come back as messages.
 */
#include "layout_parser.hpp"

#include <gtest/gtest.h>

namespace bf::levels {
namespace {

const std::vector<LegendEntry> kLegend = {single('r', makeColour(255, 0, 0)),
                                          twoHit('G', makeColour(0, 255, 0), Effect::kLeftRight),
                                          solid('#')};

TEST(LayoutParser, DoubledSymbolsBecomeBricksOnTheHalfGrid) {
  LevelLayout layout{"test", 1, {"rr.GG", "...................##"}};
  ParsedLevel parsed = parseLayout(layout, kLegend);
  // Stops here on failure, since the checks below index into the bricks.
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.bricks.size(), 3u);

  // The top offset counts half rows, the rows whole bricks.
  EXPECT_EQ(parsed.bricks[0].x, 80);
  // One half row below the area's top: 246 + 20.
  EXPECT_EQ(parsed.bricks[0].y, 266);
  EXPECT_EQ(parsed.bricks[0].type, BrickType::kSingle);
  EXPECT_EQ(parsed.bricks[0].colour, 255);

  // "GG" starts at column 3, so x is 80 + 3 * 40.
  EXPECT_EQ(parsed.bricks[1].x, 200);
  EXPECT_EQ(parsed.bricks[1].type, BrickType::kDouble);
  EXPECT_EQ(parsed.bricks[1].effect, Effect::kLeftRight);

  // This x of 840 is past kMaxBrickX, yet the parser reports no error; the area is checkLevel's
  // concern.
  EXPECT_EQ(parsed.bricks[2].x, 80 + 19 * 40);
  EXPECT_EQ(parsed.bricks[2].y, 306);
  EXPECT_EQ(parsed.bricks[2].type, BrickType::kSolid);
}

TEST(LayoutParser, RunsOfOneSymbolSplitIntoWholeBricks) {
  // Six symbols pair up from the left into bricks at 80, 160 and 240.
  ParsedLevel parsed = parseLayout({"run", 0, {"rrrrrr"}}, kLegend);
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.bricks.size(), 3u);
  EXPECT_EQ(parsed.bricks[1].x, 160);
  EXPECT_EQ(parsed.bricks[2].x, 240);
}

TEST(LayoutParser, ReportsSymbolsItCannotRead) {
  struct Case {
    std::string row;
    std::string expected;
  };
  const Case cases[] = {
      {"r.", "must be written twice"},
      {"..r", "must be written twice"},
      {"..zz", "'z' is not in the legend"},
  };
  for (const Case& c : cases) {
    ParsedLevel parsed = parseLayout({"bad", 0, {c.row}}, kLegend);
    // Exactly one error is expected, so the pair "zz" must not be reported twice.
    ASSERT_EQ(parsed.errors.size(), 1u) << c.row;
    EXPECT_NE(parsed.errors[0].find(c.expected), std::string::npos) << parsed.errors[0];
  }
}

}  // namespace
}  // namespace bf::levels
