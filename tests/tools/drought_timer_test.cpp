// The play spent in stretches of over 10 s without a broken brick.
#include "tools/levelcheck/drought_timer.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

// Bricks break at the given frames; the play lasts `frames` frames.
long dryOf(const std::vector<long>& breaks, long frames, int bricks = 50) {
  DroughtTimer timer;
  std::size_t next = 0;
  for (long f = 0; f < frames; ++f) {
    if (next < breaks.size() && breaks[next] == f) {
      --bricks;
      ++next;
    }
    timer.observe(f, bricks);
  }
  timer.finish(frames - 1);
  return timer.dryFrames();
}

TEST(DroughtTimer, WholeStretchesOverTenSecondsCountFromStartToEnd) {
  constexpr long kDry = DroughtTimer::kDryFrames;
  EXPECT_EQ(dryOf({}, kDry), 0);             // exactly 10 s: not over
  EXPECT_EQ(dryOf({}, kDry + 1), kDry + 1);  // the whole play, the first frame on
  // Frames 0-700 dry (701, the break's frame included), 300 more to the
  // next break, then 601 to the end, or 600, which is not over.
  EXPECT_EQ(dryOf({700, 1000}, 1602), 701 + 601);
  EXPECT_EQ(dryOf({700, 1000}, 1601), 701);
  // Breaks every 9 s never count, nor does a short tail.
  EXPECT_EQ(dryOf({540, 1080, 1620}, 2000), 0);
}

TEST(DroughtTimer, ABrickThatShowsItselfIsNoBreak) {
  DroughtTimer timer;
  for (long f = 0; f < 1300; ++f) timer.observe(f, f < 400 ? 10 : 11);
  timer.finish(1299);
  EXPECT_EQ(timer.dryFrames(), 1300);
}

}  // namespace
}  // namespace bf
