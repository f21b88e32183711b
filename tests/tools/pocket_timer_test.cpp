// The longest stretch without a touch of the bat or a brick, ball by ball.
#include "tools/levelcheck/pocket_timer.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(PocketTimer, EachBallIsTimedFromItsLastTouchUntilItIsGone) {
  PocketTimer timer;
  // Ball 1 touches at frame 10 and again at 110; ball 2 goes 300 frames,
  // then leaves; ball 3 is held from 0 to 400, then free until 450.
  for (long f = 0; f <= 500; ++f) {
    timer.see(f, 1, f < 10 ? 0 : (f < 110 ? 1 : 2), false);
    if (f >= 100 && f < 400) timer.see(f, 2, 5, false);
    if (f < 450) timer.see(f, 3, 0, f <= 400);
    timer.endFrame(f);
  }
  EXPECT_EQ(timer.longest(), 500 - 110);
  PocketTimer shorter;
  for (long f = 0; f < 400; ++f) {
    if (f >= 100) shorter.see(f, 2, 5, false);
    shorter.see(f, 3, 0, f <= 350);
    shorter.endFrame(f);
  }
  EXPECT_EQ(shorter.longest(), 399 - 100);
}

TEST(PocketTimer, ABallSeenAgainAfterItWasGoneStartsAfresh) {
  PocketTimer timer;
  for (long f = 0; f < 100; ++f) {
    if (f < 20 || f >= 90) timer.see(f, 7, 0, false);
    timer.endFrame(f);
  }
  EXPECT_EQ(timer.longest(), 19);
}

}  // namespace
}  // namespace bf
