/*
 * Pins what checkProgression accepts and the exact text of its faults: scores must rise strictly
 * within a world, while a world's first level is measured against the previous world's first, not
 * its last.
 */
#include "progression.hpp"

#include <gtest/gtest.h>

namespace bf::levels {
namespace {

// Two worlds of three levels each.
constexpr int kPerWorld = 3;

TEST(Progression, AcceptsAWorldThatOpensBelowThePreviousWorldsEnd) {
  EXPECT_TRUE(checkProgression({10, 20, 30, 15, 25, 35}, kPerWorld).empty());
}

TEST(Progression, FlagsEachLevelThatDoesNotRise) {
  struct Case {
    std::vector<double> scores;
    std::string expected;
  };
  // Each row breaks the rule once. In the third, level 4's 9 is compared with level 1's 10, so
  // level 3's 30 brings no second fault.
  const Case cases[] = {
      {{10, 30, 20, 15, 25, 35}, "level 3 scores 20.0, not above level 2's 30.0"},
      {{10, 20, 20, 15, 25, 35}, "level 3 scores 20.0, not above level 2's 20.0"},
      {{10, 20, 30, 9, 25, 35}, "level 4 scores 9.0, not above level 1's 10.0"},
      {{10, 20, 30, 15, 25, 24}, "level 6 scores 24.0, not above level 5's 25.0"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = checkProgression(c.scores, kPerWorld);
    // Stops here on an empty result, before faults[0] is read.
    ASSERT_EQ(faults.size(), 1u) << c.expected;
    EXPECT_EQ(faults[0], c.expected);
  }
}

}  // namespace
}  // namespace bf::levels
