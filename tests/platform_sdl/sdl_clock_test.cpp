// The ms clock stops while the app is away. A phone may hand the loop the
// events of leaving and coming back only once it is back, so pauses come
// stamped with when they really began and ended; stamps that are out of
// order must never stop the clock from pausing or run it backwards.
#include "platform/sdl/app/sdl_clock.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(SdlClock, APauseStampedBeforeTheClockRanHoldsItAtItsStart) {
  SdlClock clock;
  clock.pause(0);
  EXPECT_TRUE(clock.paused());
  EXPECT_EQ(clock.ms(), 0.0);
}

TEST(SdlClock, AResumeStampedBeforeItsPauseLosesNoTime) {
  SdlClock clock;
  clock.pause();
  const double held = clock.ms();
  clock.resume(0);
  EXPECT_FALSE(clock.paused());
  EXPECT_GE(clock.ms(), held);
  EXPECT_LT(clock.ms(), held + 60000);  // not wrapped round to the far future
}

TEST(SdlClock, APauseStampedBeforeTheLastResumeStartsThere) {
  SdlClock clock;
  clock.pause();
  const double held = clock.ms();
  clock.resume();
  clock.pause(0);
  EXPECT_EQ(clock.ms(), held);
}

}  // namespace
}  // namespace bf
