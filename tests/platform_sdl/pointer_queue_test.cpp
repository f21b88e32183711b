// The pointer's events between two frames reach the game without losing a
// press or a release, one edge a frame.
#include "platform/sdl/input/pointer_queue.hpp"

#include <gtest/gtest.h>

#include "engine/input.hpp"

namespace bf {
namespace {

using Kind = PointerQueue::Kind;

// Plays the part of the game loop: tests push events into queue, then call frame() once for each
// frame the game would run. The one state_ lasts the whole test, so a held button carries over
// from frame to frame.
class PointerQueueTest : public ::testing::Test {
 protected:
  // The game's view of the next frame.
  InputState frame() {
    // endFrame comes first, closing the previous frame, so that the edges takeFrame then sets are
    // still there in the copy returned.
    state_.endFrame();
    queue.takeFrame(state_);
    return state_;
  }

  PointerQueue queue;

 private:
  InputState state_;
};

TEST_F(PointerQueueTest, TapShorterThanAFrameIsPressedThenReleased) {
  queue.push(Kind::Down, 100, 200);
  queue.push(Kind::Up, 100, 200);

  // Both events are already queued, but this frame may take only the press; the release stays
  // behind for the next one.
  const InputState first = frame();
  EXPECT_TRUE(first.pressed);
  EXPECT_TRUE(first.held);
  EXPECT_FALSE(first.released);

  const InputState second = frame();
  EXPECT_FALSE(second.pressed);
  EXPECT_FALSE(second.held);
  EXPECT_TRUE(second.released);

  const InputState third = frame();
  EXPECT_FALSE(third.pressed || third.released || third.held);
}

TEST_F(PointerQueueTest, PressKeepsWhereItHappenedAndLaterMovesWait) {
  queue.push(Kind::Move, 10, 10);
  queue.push(Kind::Down, 50, 60);
  queue.push(Kind::Move, 70, 80);
  queue.push(Kind::Move, 90, 100);
  queue.push(Kind::Up, 95, 105);

  // This frame takes the first move and the press, then stops. Had it gone on to the later moves,
  // the press would be seen at 90, 100 instead of 50, 60.
  const InputState press = frame();
  EXPECT_TRUE(press.pressed);
  EXPECT_DOUBLE_EQ(press.x, 50);
  EXPECT_DOUBLE_EQ(press.y, 60);

  // The two waiting moves and the release go together, since only edges are limited to one a
  // frame.
  const InputState release = frame();
  EXPECT_TRUE(release.released);
  EXPECT_DOUBLE_EQ(release.x, 95);
  EXPECT_DOUBLE_EQ(release.y, 105);
}

TEST_F(PointerQueueTest, TwoTapsBetweenFramesTakeFourFrames) {
  for (int i = 0; i < 2; ++i) {
    queue.push(Kind::Down, 1, 1);
    queue.push(Kind::Up, 1, 1);
  }
  int presses = 0, releases = 0;
  // Four edges are queued, so the frames go press, release, press, release, and the queue is empty
  // only after the fourth.
  for (int i = 0; i < 4; ++i) {
    const InputState s = frame();
    EXPECT_FALSE(s.pressed && s.released) << "frame " << i;
    presses += s.pressed;
    releases += s.released;
  }
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 2);
  EXPECT_TRUE(queue.empty());
}

TEST_F(PointerQueueTest, MovesAloneGiveTheLastPositionAndKeepTheButton) {
  queue.push(Kind::Down, 0, 0);
  // Takes the press out first, so that the next frame has nothing but moves to work on.
  frame();
  queue.push(Kind::Move, 5, 5);
  queue.push(Kind::Move, 8, 9);
  const InputState s = frame();
  EXPECT_DOUBLE_EQ(s.x, 8);
  EXPECT_DOUBLE_EQ(s.y, 9);
  EXPECT_TRUE(s.held);
  EXPECT_FALSE(s.pressed || s.released);
}

TEST_F(PointerQueueTest, UnmatchedEdgesAreOnlyMoves) {
  queue.push(Kind::Up, 3, 4);  // a button pressed outside the window
  // With no press before it the release gives no edge, but its position still counts.
  InputState s = frame();
  EXPECT_FALSE(s.released);
  EXPECT_DOUBLE_EQ(s.x, 3);

  queue.push(Kind::Down, 1, 1);
  queue.push(Kind::Down, 2, 2);  // a lost release
  EXPECT_TRUE(frame().pressed);
  // A second press on a pointer already held must not start a new one, nor let go of the first.
  s = frame();
  EXPECT_FALSE(s.pressed);
  EXPECT_TRUE(s.held);
}

TEST_F(PointerQueueTest, CancelReleasesAHeldPointerOnce) {
  queue.push(Kind::Down, 7, 7);
  frame();
  queue.push(Kind::Move, 9, 9);
  queue.cancel();
  // The game has already seen this press, so it is owed exactly one release; the frame after it
  // must not repeat it.
  const InputState s = frame();
  EXPECT_TRUE(s.released);
  EXPECT_FALSE(s.held);
  EXPECT_FALSE(frame().released);
}

TEST_F(PointerQueueTest, CancelForgetsAPressTheGameNeverSaw) {
  queue.push(Kind::Down, 7, 7);
  queue.cancel();
  // The press was still queued when cancelled, so it goes without a trace: a release here would
  // answer a press the game never got.
  const InputState s = frame();
  EXPECT_FALSE(s.pressed || s.released || s.held);
  // The next real press is not mistaken for a second one.
  queue.push(Kind::Down, 1, 1);
  EXPECT_TRUE(frame().pressed);
}

}  // namespace
}  // namespace bf
