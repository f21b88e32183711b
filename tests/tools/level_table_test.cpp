// The level checker's table: what it makes of a level's plays, and the
// rules it holds each level to.
#include "tools/levelcheck/level_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace bf {
namespace {

// Times are in frames, sixty to the second, so the default pocket of 60 is one second.
Attempt won(long frames, int stars = 3, long pocket = 60) {
  return Attempt{true, frames, stars, pocket};
}
// A lost play carries no stars, but it has frames and a pocket, so a test can tell which of them
// summarise() counts.
Attempt lost(long frames, long pocket = 60) {
  return Attempt{false, frames, 0, pocket};
}

// Both longest pockets, 2000 and 2400, sit in lost plays, so pockets are taken from losses too.
// Times are not: counting the loss of 900 frames would move the median from 600 to 900.
TEST(LevelTable, SummariseTakesTimesOfWinsOnlyAndTheLongestPocketOfEachBot) {
  std::vector<Attempt> perfect{won(600, 3), won(300, 2), lost(900, 2000), won(1200, 1),
                               won(900, 2)};
  std::vector<Attempt> casual{won(700, 1, 90), lost(50, 2400), lost(80)};
  const LevelRow row = summarise(7, perfect, casual);
  EXPECT_EQ(row.level, 7);
  EXPECT_EQ(row.seeds, 5);
  EXPECT_EQ(row.perfectWins, 4);
  EXPECT_EQ(row.medianFrames, 600);  // of 300 600 900 1200, rank rounded up
  // Rank 0.9 * 4 = 3.6 is rounded up to 4, the slowest win.
  EXPECT_EQ(row.p90Frames, 1200);
  EXPECT_EQ(row.casualWins, 1);
  EXPECT_EQ(row.longestPocket, 2000);
  EXPECT_EQ(row.casualPocket, 2400);
  // (3 + 2 + 1 + 2) / 4 wins; dividing by the five plays would give 1.6.
  EXPECT_DOUBLE_EQ(row.perfectStars, 2);
  EXPECT_DOUBLE_EQ(row.casualStars, 1);
  // Without a win there is no time to rank, which -1 marks.
  const LevelRow none = summarise(1, {lost(10)}, {lost(10)});
  EXPECT_EQ(none.medianFrames, -1);
  EXPECT_EQ(none.p90Frames, -1);
}

// Two worlds of three levels that keep every rule.
std::vector<LevelRow> goodWorlds() {
  std::vector<LevelRow> rows;
  const int casual[] = {20, 18, 14, 16, 12, 4};
  for (int i = 0; i < 6; ++i) {
    LevelRow r;
    r.level = i + 1;
    r.seeds = 20;
    r.perfectWins = 19;
    // Median, percentile and pocket sit exactly on their limits of 3:00, 5:00 and 0:20, so one
    // frame more breaks the rule.
    r.medianFrames = 10800;
    r.p90Frames = 18000;
    r.casualWins = casual[i];
    r.longestPocket = 1200;
    rows.push_back(r);
  }
  // Two wins of 20 are exactly the 10% floor; the case with one win falls under it.
  rows[5].casualWins = 2;
  return rows;
}

// Each case spoils one value and expects a single break. Lowering level 3 to 55% leaves level 4,
// at 80%, 25 points above it with no second break, so the 15-point rule spares a level that opens
// a world.
TEST(LevelTable, EachRuleNamesTheLevelThatBreaksIt) {
  LevelRules rules;
  rules.levelsPerWorld = 3;
  ASSERT_TRUE(ruleBreaks(goodWorlds(), rules).empty());
  struct Case {
    const char* expected;
    std::function<void(std::vector<LevelRow>&)> change;
  };
  const Case cases[] = {
      {"level 2: the perfect bot wins 18 of 20", [](auto& r) { r[1].perfectWins = 18; }},
      {"level 3: median 3:00 to win, over 3:00", [](auto& r) { r[2].medianFrames = 10801; }},
      {"level 3: median - to win", [](auto& r) { r[2].medianFrames = -1; }},
      {"level 4: 90th percentile 5:00 to win", [](auto& r) { r[3].p90Frames = 18001; }},
      {"level 5: a ball goes 0:20 without touching", [](auto& r) { r[4].longestPocket = 1201; }},
      {"level 3: the casual bot wins 55%, under the first world's 60%",
       [](auto& r) { r[2].casualWins = 11; }},
      {"level 6: the casual bot wins 5%, under 10%", [](auto& r) { r[5].casualWins = 1; }},
      {"level 5: the casual bot wins 100%, over 15 points above",
       [](auto& r) { r[4].casualWins = 20; }},
      {"level 4: opens a world but the casual bot wins 65%, less than the 70%",
       [](auto& r) { r[3].casualWins = 13; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::vector<LevelRow> rows = goodWorlds();
    c.change(rows);
    const std::vector<RuleBreak> breaks = ruleBreaks(rows, rules);
    ASSERT_EQ(breaks.size(), 1u) << (breaks.empty() ? "" : breaks[0].text);
    // Searching backwards from position 0 can match at the start alone, so a case gives just the
    // beginning of the text.
    EXPECT_EQ(breaks[0].text.rfind(c.expected, 0), 0u) << breaks[0].text;
    // Skips the six characters before the number; atoi stops at the colon.
    EXPECT_EQ(breaks[0].level, std::atoi(c.expected + 6));
  }
}

TEST(LevelTable, TheTableHasARowPerLevelInMinutesAndSeconds) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // With three levels to a world, level 4 is in world 2. Its 19 and 16 wins of 20 give 95% and
  // 80%, and the casual pocket, not set in goodWorlds(), reads 0.0 s.
  writeTable(file, goodWorlds(), 3);
  std::rewind(file);
  std::string text;
  for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
  std::fclose(file);
  EXPECT_NE(text.find("| 4 | 2 | 20 | 95% | 3:00 | 5:00 | 80% | 20.0 s | 0.0 s |"),
            std::string::npos)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
}

}  // namespace
}  // namespace bf
