// The fixed step: frames run at 60 a second of real time whatever the
// display's refresh, and a stall is not caught up with a burst.
#include "platform/sdl/app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(FramePacer, OneFrameEachRefreshOfAJitteryDisplay) {
  FramePacer pacer(kFrame);
  const double jitter[] = {0.0012, -0.0011, 0.0009, -0.0014, 0.0, 0.0013, -0.0009};
  for (int i = 0; i < 700; ++i) EXPECT_EQ(pacer.tick(kFrame + jitter[i % 7]), 1) << "tick " << i;
}

TEST(FramePacer, KeepsSixtyASecondOnOtherDisplays) {
  for (double hz : {30.0, 50.0, 75.0, 120.0, 144.0}) {
    FramePacer pacer(kFrame);
    long frames = 0;
    const int ticks = static_cast<int>(hz * 10);  // ten seconds
    for (int i = 0; i < ticks; ++i) frames += pacer.tick(1 / hz);
    EXPECT_NEAR(frames, 600, 1) << hz << " Hz";
  }
}

TEST(FramePacer, AStallRunsAFewFramesAndDropsTheRest) {
  FramePacer pacer(kFrame, 4);
  EXPECT_EQ(pacer.tick(0.2), 4);
  EXPECT_EQ(pacer.tick(kFrame), 1);  // nothing of the stall is still owed
  EXPECT_EQ(pacer.tick(5.0), 4);
  EXPECT_EQ(pacer.tick(kFrame), 1);
}

TEST(FramePacer, ResetForgetsTheTimeOwed) {
  FramePacer pacer(kFrame);
  EXPECT_EQ(pacer.tick(kFrame * 0.5), 0);
  EXPECT_GT(pacer.untilNextFrame(), 0);
  pacer.reset();
  EXPECT_EQ(pacer.tick(kFrame * 0.5), 0);
  EXPECT_EQ(pacer.tick(kFrame * 0.5), 1);
}

// A run of a set length (--frames) ends on its last frame, which is the one
// drawn, however many frames were due when it came.
TEST(FramePacer, ARunOfASetLengthEndsOnItsLastFrame) {
  struct Case {
    int due;
    long ran, last;
    int run;
  };
  const Case cases[] = {
      {3, 239, 241, 2}, {4, 100, 241, 4}, {1, 241, 241, 0}, {2, 250, 241, 0}, {3, 5000, -1, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(framesLeftToRun(c.due, c.ran, c.last), c.run) << c.ran << " of " << c.last;
}

}  // namespace
}  // namespace bf
