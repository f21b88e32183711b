// The checker's worlds: the casual bot's mean win rate, how often the stars
// of winning each level once open the next world, and the rules on both.
#include "tools/levelcheck/world_table.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace bf {
namespace {

LevelRow level(int number, std::vector<int> starsBySeed) {
  LevelRow r;
  r.level = number;
  r.seeds = static_cast<int>(starsBySeed.size());
  for (const int s : starsBySeed) r.casualWins += s >= 0 ? 1 : 0;
  r.casualStarsBySeed = std::move(starsBySeed);
  return r;
}

// Three worlds of two levels on four seeds; a gate every 4 stars.
TEST(WorldTable, ALostLevelIsWonOnTheNextSeedsAndTheStarsAddUpAcrossWorlds) {
  const std::vector<LevelRow> rows{
      level(1, {2, 2, 1, 3}), level(2, {-1, 2, 3, -1}),  // seed 3 wraps round to seed 0
      level(3, {1, 1, 1, 1}), level(4, {-1, -1, -1, -1}),
      level(5, {3, 3, 3, 3}), level(6, {3, 3, 3, 3}),
  };
  const std::vector<WorldRow> worlds = summariseWorlds(rows, 2, 3, 4);
  ASSERT_EQ(worlds.size(), 3u);
  // Seeds: 2+2, 2+2, 1+3, 3+2 stars; all four reach the second world's gate.
  EXPECT_DOUBLE_EQ(worlds[0].casualRate, 75);
  EXPECT_DOUBLE_EQ(worlds[0].gateShare, 1);
  // Level 4 is never won: no seed gets through world 2.
  EXPECT_DOUBLE_EQ(worlds[1].casualRate, 50);
  EXPECT_DOUBLE_EQ(worlds[1].gateShare, 0);
  EXPECT_DOUBLE_EQ(worlds[2].gateShare, -1);  // the last world has no gate
}

TEST(WorldTable, OnlyWholeWorldsFromTheFirstOneCheckedCount) {
  const std::vector<LevelRow> rows{level(2, {3}), level(3, {3}), level(4, {0}), level(5, {3})};
  const std::vector<WorldRow> worlds = summariseWorlds(rows, 2, 3, 4);
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(worlds[0].world, 2);
  EXPECT_DOUBLE_EQ(worlds[0].gateShare, 0);  // 3 stars, counted from world 2's own gate
}

std::vector<WorldRow> goodWorlds() {
  return {{1, 80, 0.6}, {2, 70, 0.6}, {3, 55, -1}};
}

TEST(WorldTable, EachRuleNamesTheWorldThatBreaksIt) {
  WorldRules rules;
  rules.worlds = 3;
  ASSERT_TRUE(worldRuleBreaks(goodWorlds(), rules).empty());
  struct Case {
    const char* expected;
    std::function<void(std::vector<WorldRow>&)> change;
  };
  const Case cases[] = {
      {"world 1: the casual bot wins 79% on average, under 80%",
       [](auto& w) { w[0].casualRate = 79; }},
      {"world 3: the casual bot wins 39% on average, outside 40%-55%",
       [](auto& w) { w[2].casualRate = 39; }},
      {"world 3: the casual bot wins 56% on average, outside",
       [](auto& w) {
         w[1].casualRate = 60;
         w[2].casualRate = 56;
       }},
      {"world 2: the casual bot wins 78% on average, not 3 points under the world before's 80%",
       [](auto& w) { w[1].casualRate = 77.5; }},
      {"world 2: winning each level once reaches world 3's gate on 59% of seeds, under 60%",
       [](auto& w) { w[1].gateShare = 0.59; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::vector<WorldRow> worlds = goodWorlds();
    c.change(worlds);
    const std::vector<RuleBreak> breaks = worldRuleBreaks(worlds, rules);
    ASSERT_EQ(breaks.size(), 1u) << (breaks.empty() ? "" : breaks[0].text);
    EXPECT_EQ(breaks[0].text.rfind(c.expected, 0), 0u) << breaks[0].text;
    EXPECT_EQ(breaks[0].world, std::atoi(c.expected + 6));
    EXPECT_EQ(breaks[0].level, 0);
  }
}

}  // namespace
}  // namespace bf
