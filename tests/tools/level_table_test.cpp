// The level checker's table: what it makes of a level's plays, and the
// rules it holds each level to.
#include "tools/levelcheck/level_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace bf {
namespace {

// Pocket and dry are frame counts like `frames`; left out, they come to a pocket of 60 frames and
// no dry play, so a test names just the figures it is about.
Attempt won(long frames, int stars = 3, long pocket = 60, long dry = 0) {
  return Attempt{true, frames, stars, pocket, dry};
}
// A lost play has 0 stars here, yet summarise reports it as -1 in casualStarsBySeed, which keeps
// it apart from a win without stars.
Attempt lost(long frames, long pocket = 60, long dry = 0) {
  return Attempt{false, frames, 0, pocket, dry};
}

TEST(LevelTable, SummariseTakesTimesOfWinsOnlyAndTheLongestPocketOfEachBot) {
  // The longest pocket, 2000, sits in the lost play, so a summary that skipped losses for pockets
  // as it does for times would fail below.
  std::vector<Attempt> perfect{won(600, 3), won(300, 2), lost(900, 2000), won(1200, 1),
                               won(900, 2)};
  std::vector<Attempt> casual{won(700, 1, 90, 700), lost(50, 2400), lost(250, 60, 250),
                              won(900, 2)};
  const LevelRow row = summarise(7, perfect, casual);
  EXPECT_EQ(row.level, 7);
  EXPECT_EQ(row.seeds, 5);
  EXPECT_EQ(row.perfectWins, 4);
  EXPECT_EQ(row.medianFrames, 600);  // of 300 600 900 1200, rank rounded up
  // Nine tenths of 4 wins is rank 3.6, rounded up to the fourth: 1200.
  EXPECT_EQ(row.p90Frames, 1200);
  EXPECT_EQ(row.casualWins, 2);
  EXPECT_EQ(row.casualMedianFrames, 700);
  // Dry play over all its play, lost plays included: 950 of 1900 frames.
  EXPECT_DOUBLE_EQ(row.casualDryShare, 0.5);
  // One entry a seed, in seed order, so the losses stay in place rather than being dropped.
  EXPECT_EQ(row.casualStarsBySeed, (std::vector<int>{1, -1, -1, 2}));
  EXPECT_EQ(row.longestPocket, 2000);
  EXPECT_EQ(row.casualPocket, 2400);
  EXPECT_DOUBLE_EQ(row.perfectStars, 2);
  EXPECT_DOUBLE_EQ(row.casualStars, 1.5);
  // With no win there is no time to take, and -1 stands for that; the rules below print it as "-"
  // and count it as a break.
  const LevelRow none = summarise(1, {lost(10)}, {lost(10)});
  EXPECT_EQ(none.medianFrames, -1);
  EXPECT_EQ(none.p90Frames, -1);
  EXPECT_EQ(none.casualMedianFrames, -1);
}

// Two worlds of three levels that keep every rule.
std::vector<LevelRow> goodWorlds() {
  std::vector<LevelRow> rows;
  // Out of 50 seeds a win is 2 points: 100%, 90%, 70%, then 80%, 60%, 10%. The last sits right on
  // its 10% floor.
  const int casual[] = {50, 45, 35, 40, 30, 5};
  for (int i = 0; i < 6; ++i) {
    LevelRow r;
    r.level = i + 1;
    r.seeds = 50;
    r.perfectWins = 49;
    // At 60 frames a second this is 2:30, the limit itself; the 4:00 and 20 s figures below are
    // also at their limits, so one frame more breaks the rule.
    r.medianFrames = 9000;
    r.p90Frames = 14400;
    r.casualWins = casual[i];
    r.casualMedianFrames = 10800;
    r.casualDryShare = 0.25;
    r.longestPocket = 1200;
    rows.push_back(r);
  }
  return rows;
}

TEST(LevelTable, EachRuleNamesTheLevelThatBreaksIt) {
  LevelRules rules;
  // Three levels a world make the six rows two worlds, with level 4 opening the second.
  rules.levelsPerWorld = 3;
  ASSERT_TRUE(ruleBreaks(goodWorlds(), rules).empty());
  struct Case {
    const char* expected;
    std::function<void(std::vector<LevelRow>&)> change;
  };
  // Times print in whole seconds, so 9001 frames still read 2:30 in "2:30 to win, over 2:30".
  const Case cases[] = {
      {"level 2: the perfect bot wins 48 of 50", [](auto& r) { r[1].perfectWins = 48; }},
      {"level 3: median 2:30 to win, over 2:30", [](auto& r) { r[2].medianFrames = 9001; }},
      {"level 3: median - to win", [](auto& r) { r[2].medianFrames = -1; }},
      {"level 4: 90th percentile 4:00 to win", [](auto& r) { r[3].p90Frames = 14401; }},
      {"level 5: a ball goes 0:20 without touching", [](auto& r) { r[4].longestPocket = 1201; }},
      {"level 3: the casual bot wins 54%, under the first world's 60%",
       [](auto& r) { r[2].casualWins = 27; }},
      {"level 6: the casual bot wins 8%, under 10%", [](auto& r) { r[5].casualWins = 4; }},
      {"level 5: the casual bot wins 100%, over 15 points above",
       [](auto& r) { r[4].casualWins = 50; }},
      {"level 4: opens a world but the casual bot wins 64%, less than the 70%",
       [](auto& r) { r[3].casualWins = 32; }},
      {"level 2: the casual bot's median 4:00 to win, over 4:00",
       [](auto& r) { r[1].casualMedianFrames = 14401; }},
      {"level 2: the casual bot's median - to win, over 4:00",
       [](auto& r) { r[1].casualMedianFrames = -1; }},
      // Six levels allow none over 3:00.
      {"level 3: the casual bot's median 3:00 to win, over 3:00 on 1 of 6 levels, more than 0",
       [](auto& r) { r[2].casualMedianFrames = 10801; }},
      {"level 5: the casual bot spends 26% of its play over 10 s without breaking a brick",
       [](auto& r) { r[4].casualDryShare = 0.26; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::vector<LevelRow> rows = goodWorlds();
    c.change(rows);
    const std::vector<RuleBreak> breaks = ruleBreaks(rows, rules);
    // Each change must break one rule and no other. With level 3 down at 54%, for instance, level
    // 4 stands 26 points above it and still may not be reported.
    ASSERT_EQ(breaks.size(), 1u) << (breaks.empty() ? "" : breaks[0].text);
    // rfind from position 0 tests for a prefix, so `expected` may stop short of the full text.
    EXPECT_EQ(breaks[0].text.rfind(c.expected, 0), 0u) << breaks[0].text;
    // Skips the six characters of "level "; atoi then stops at the colon.
    EXPECT_EQ(breaks[0].level, std::atoi(c.expected + 6));
  }
}

// A few levels in every eight may take a casual player over three minutes;
// past that allowance, each of them breaks the rule.
TEST(LevelTable, OnlyAFewLevelsMayTakeTheCasualBotOverThreeMinutes) {
  LevelRules rules;
  rules.levelsPerWorld = 3;
  rules.slowLevelsPer = 3;  // two of the six
  std::vector<LevelRow> rows = goodWorlds();
  // 3:20, over the three minutes but within the 4:00 limit, so the allowance alone decides.
  rows[0].casualMedianFrames = rows[4].casualMedianFrames = 12000;
  EXPECT_TRUE(ruleBreaks(rows, rules).empty());
  // Exactly 4:00 is not over the hard limit, so the three breaks are all for the allowance of 6 /
  // 3 = 2, one for each slow level.
  rows[5].casualMedianFrames = 14400;
  const std::vector<RuleBreak> breaks = ruleBreaks(rows, rules);
  ASSERT_EQ(breaks.size(), 3u);
  EXPECT_EQ(breaks[0].level, 1);
  EXPECT_EQ(breaks[1].level, 5);
  EXPECT_EQ(breaks[2].level, 6);
  EXPECT_NE(breaks[2].text.find("on 3 of 6 levels, more than 2"), std::string::npos);
}

TEST(LevelTable, TheTableHasARowPerLevelInMinutesAndSeconds) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  writeTable(file, goodWorlds(), 3);
  // The stream was just written; C requires a repositioning before it is read.
  std::rewind(file);
  std::string text;
  // `ch` is an int so that EOF stays distinct from any byte value.
  for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
  std::fclose(file);
  EXPECT_NE(text.find("| 4 | 2 | 50 | 98% | 2:30 | 4:00 | 80% | 3:00 | 25% | 20.0 s | 0.0 s |"),
            std::string::npos)
      << text;
  // Six level rows and two lines more.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
}

}  // namespace
}  // namespace bf
