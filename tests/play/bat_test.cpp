// The bat and its driver: return angles, sticky catches, size steps, how far
// it may go with a held ball hanging past an end, and the serve.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "play/ball.hpp"
#include "shell/screens.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// Plays single frames of a headless game and reads the ball and bat afterwards, to pin down how
// the bat returns, catches, resizes and moves, and how a serve goes. Most tests start from the
// same small scene, put the ball, the pointer or the power-up state where they want it, then step.
// The order matters: what is set before a step is what that frame acts on. The first serve test
// instead starts the room from a level file, so that it sees the ball before its first frame.
constexpr double kHalf = 14;  // the ball's half-size
constexpr double kDegrees = std::numbers::pi / 180;

PlayScene threeBricks() {
  return PlayScene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                    brickRecord(240, 246, 0, kRed)});
}

// The lookup is dereferenced unchecked, so the scene must still have a ball.
Ball& firstBall(PlayScene& scene) {
  return *scene.screen().first<Ball>();
}

// A free ball sitting on the bat, `offset` from its centre.
Ball& landOnBat(PlayScene& scene, double offset, double below = 5) {
  Ball& ball = firstBall(scene);
  ball.stuck = 0;
  // With no direction of its own the ball stays where it is put, so any direction it has after a
  // step came from the bat.
  ball.dx = ball.dy = 0;
  ball.x = scene.bat().x + offset;
  ball.y = Bat::kY + below;
  return ball;
}

TEST(BatReturn, TheAngleDependsOnlyOnWhereTheBallLands) {
  struct Case {
    const char* name;
    double offset;        // in half-widths of the bat (80 px)
    double fromVertical;  // degrees, right positive
  };
  // The angle is 63 degrees times the offset in half-widths: 0.5 gives 31.5. At 1.125 the centre
  // is 90 px out, but the ball's near edge, at 76, is still over the bat, and the angle goes on
  // growing to 70.875.
  const Case cases[] = {
      {"centre", 0, 0},
      {"right end", 1, 63},
      {"left end", -1, -63},
      {"half way right", 0.5, 31.5},
      {"past the right end", 1.125, 70.875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene = threeBricks();
    Ball& ball = landOnBat(scene, c.offset * 80);
    const int woodBefore = scene.game().audio().count("wood_hit");
    scene.game().step();
    // The direction is a unit vector with y growing downward, so a return upward has a negative
    // dy.
    EXPECT_NEAR(ball.dx, std::sin(c.fromVertical * kDegrees), 1e-12);
    EXPECT_NEAR(ball.dy, -std::cos(c.fromVertical * kDegrees), 1e-12);
    EXPECT_EQ(ball.y, Bat::kY - kHalf);  // lifted clear, a pixel at a time
    // Compared with the count before the step, because the scene may already have played this
    // sound while starting.
    EXPECT_EQ(scene.game().audio().count("wood_hit") - woodBefore, 1);
    EXPECT_EQ(ball.stuck, 0);
  }
}

TEST(BatReturn, ABallPastTheBatIsNotReturned) {
  PlayScene scene = threeBricks();
  Ball& ball = landOnBat(scene, 0, 48);
  scene.game().step();
  EXPECT_EQ(ball.dy, 0);
  EXPECT_EQ(ball.y, Bat::kY + 48);
}

TEST(BatSticky, ThreeCatchesAreHeldWhereTheyLandAndTheFourthIsReturned) {
  PlayScene scene = threeBricks();
  scene.state().powerUps.stickyCount = 3;
  for (int landing = 0; landing < 4; ++landing) {
    SCOPED_TRACE(landing);
    // Each landing uses another offset, 20 to 23, so an offset left over from the catch before
    // would show up.
    Ball& ball = landOnBat(scene, 20 + landing, -10);
    ball.dy = 1;  // coming down onto the bat
    scene.game().step();
    const bool held = landing < 3;
    EXPECT_EQ(ball.stuck, held ? 1 : 0);
    // The count goes 2, 1, 0 over the three catches and stays at 0 on the fourth landing, not
    // below.
    EXPECT_EQ(scene.state().powerUps.stickyCount, held ? 2 - landing : 0);
    if (held) {
      EXPECT_EQ(ball.stuckOffset, 20 + landing);
    }
    // A caught ball also gets its upward direction at once, even though it is held.
    EXPECT_LT(ball.dy, 0);
  }
}

TEST(BatSticky, AHeldBallRidesWithTheBat) {
  PlayScene scene = threeBricks();
  scene.state().powerUps.stickyCount = 1;
  Ball& ball = landOnBat(scene, -30, -10);
  scene.game().step();
  ASSERT_EQ(ball.stuck, 1);
  scene.game().move(300, 1300);
  // From 480 to 300 is 180 px, six frames at 30 px each, so ten frames are enough to arrive.
  scene.game().run(10);
  EXPECT_EQ(scene.bat().x, 300);
  EXPECT_EQ(ball.x, 300 - 30);
  EXPECT_EQ(ball.y, Bat::kY - kHalf);
}

TEST(BatSize, EachSizeStepTakesFiveFramesOneFrameAtATime) {
  PlayScene scene = threeBricks();
  Bat& bat = scene.bat();
  scene.state().powerUps.batSize = 1;
  // Size 1 is frame 0, size 2 frame 5 and size 3 frame 10. The bat starts at size 2, so the first
  // step down shows frame 4.
  for (int f = 4; f >= 0; --f) {
    scene.game().step();
    EXPECT_EQ(bat.frame, f);
  }
  scene.state().powerUps.batSize = 3;
  for (int f = 1; f <= 10; ++f) {
    scene.game().step();
    EXPECT_EQ(bat.frame, f);
    EXPECT_EQ(bat.box().width(), Bat::kWidths[static_cast<std::size_t>(f)]);
  }
  scene.state().powerUps.batSize = 7;  // not a size: the bat stays as it is
  scene.game().step();
  EXPECT_EQ(bat.frame, 10);
  EXPECT_EQ(bat.width(), 225);
}

// The bat goes as far as it can toward the pointer; a held ball hanging past
// an end keeps its outer edge 2 px inside the field.
TEST(BatControl, HeldBallsHangingPastAnEndWidenTheBatsReach) {
  struct Case {
    const char* name;
    double offset;
    bool held;
    double pointerX;
    double batX;
  };
  const double h = 80;
  // The field runs from 80 to 880. An offset of -76 puts the ball's left edge 90 px left of the
  // bat's centre, 10 past its end. The bat then stops at 172 instead of 160, which leaves that
  // edge at 82.
  const Case cases[] = {
      {"within the bat, left", -20, true, 0, 80 + h},
      {"10 px past the left end", -h - 10 + kHalf, true, 0, 80 + h + 12},
      {"edge at the left end", -h + kHalf, true, 0, 80 + h},
      {"10 px past the right end", h + 10 - kHalf, true, 960, 880 - h - 12},
      {"edge at the right end", h - kHalf, true, 960, 880 - h},
      {"hanging right, going left", h + 10 - kHalf, true, 0, 80 + h},
      {"free ball, not held", -h - 10 + kHalf, false, 0, 80 + h},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene = threeBricks();
    Ball& ball = firstBall(scene);
    ball.stuck = c.held ? 1 : 0;
    ball.stuckOffset = c.offset;
    // A free ball is parked in mid-field, well away from the bat, while its stuckOffset still
    // holds the overhanging value, which must be ignored.
    if (!c.held) {
      ball.dx = ball.dy = 0;
      ball.x = 480;
      ball.y = 800;
    }
    scene.game().move(c.pointerX, 1300);
    scene.game().run(20);
    EXPECT_EQ(scene.bat().x, c.batX);
    // Just the two cases whose limit moved are checked here. Measured from the nearer side of the
    // 960 px screen, the ball's outer edge is at 82, on the left or the right alike.
    if (c.held && c.batX != 80 + h && c.batX != 880 - h) {
      EXPECT_EQ(std::min(ball.x - kHalf, 960 - (ball.x + kHalf)), 82);
    }
  }
}

TEST(BatControl, AtMostThirtyPixelsAFrameWithTheLayersSlidingBehind) {
  PlayScene scene = threeBricks();
  Bat& bat = scene.bat();
  ASSERT_EQ(bat.x, 480);
  scene.game().move(100, 1300);
  scene.game().step();
  EXPECT_EQ(bat.x, 450);
  const auto& layers = scene.screen().backgrounds();
  EXPECT_DOUBLE_EQ(layers[0].xoffset, 0);
  // The layers follow the bat's new position: 450 gives -37.5 here, then -65.625 and -112.5 for
  // the two after it.
  EXPECT_DOUBLE_EQ(layers[1].xoffset, -450.0 / 12);
  EXPECT_DOUBLE_EQ(layers[2].xoffset, -450.0 / 12 * 14 / 8);
  EXPECT_DOUBLE_EQ(layers[3].xoffset, -450.0 / 12 * 24 / 8);
  // Stops on the pointer, and passes a pointer between pixels by less than one.
  scene.game().move(436.5, 1300);
  scene.game().step();
  EXPECT_EQ(bat.x, 436);
}

TEST(BatControl, AtThePointerTheLimitsStillHold) {
  PlayScene scene = threeBricks();
  Bat& bat = scene.bat();
  // The bat is already on the pointer, so there is no way to go, yet it must be brought inside the
  // limit. That correction is 110 px in one frame, beyond the usual 30.
  bat.x = 50;
  scene.game().move(50, 1300);
  scene.game().step();
  EXPECT_EQ(bat.x, 160);
}

TEST(BatControl, WithNoBallLeftTheBatStaysPut) {
  PlayScene scene = threeBricks();
  firstBall(scene).remove();
  scene.game().move(100, 1300);
  scene.game().run(5);
  EXPECT_EQ(scene.bat().x, 480);
  // The layers are still placed from the bat's position, which gives -40.
  EXPECT_EQ(scene.screen().backgrounds()[1].xoffset, -480.0 / 12);
}

TEST(Serve, TheLevelStartsWithTheBallHeldAndOneWoodHit) {
  test::GameFixture fixture;
  fixture.dir().write("campaign-1.dat",
                      "{\"bricks\":[80,246,0,255,\"\",160,246,0,255,\"\",240,246,0,255,\"\"]}");
  auto& game = fixture.startAt(kRoomMainGame, 1);
  const Ball& ball = *fixture.screen().first<Ball>();
  EXPECT_EQ(ball.stuck, 1);
  EXPECT_GE(ball.stuckOffset, -60);
  EXPECT_LT(ball.stuckOffset, 60);
  EXPECT_EQ(ball.x, 480 + ball.stuckOffset);
  EXPECT_EQ(ball.y, Bat::kY);
  // No frame has run yet: the ball is still at the bat's own height and the bat has not touched
  // it.
  EXPECT_EQ(game.audio().count("wood_hit"), 0);
  game.run(30);
  EXPECT_EQ(game.audio().count("wood_hit"), 1);
  EXPECT_EQ(ball.stuck, 1);
  EXPECT_EQ(ball.y, Bat::kY - kHalf);
  // A held ball is aimed by the same 63 degree rule. Offset 40 gives theta -31.5 degrees, so dx is
  // positive and the ball will leave to the right.
  const double theta = -ball.stuckOffset / 80 * 63 * kDegrees;
  EXPECT_NEAR(ball.dx, -std::sin(theta), 1e-12);
  EXPECT_NEAR(ball.dy, -std::cos(theta), 1e-12);
}

TEST(Serve, AReleaseAfterAPressLaunchesTheBallInThatFrame) {
  PlayScene scene = threeBricks();
  Ball& ball = firstBall(scene);
  scene.game().release(480, 1300);  // no press seen yet: nothing
  scene.game().step();
  EXPECT_EQ(ball.stuck, 1);
  scene.game().press(480, 1300);
  // Keeping the button down does not launch, it is only remembered in stuckButtonWasDown until the
  // release.
  scene.game().run(10);
  EXPECT_EQ(ball.stuck, 1);
  EXPECT_EQ(ball.stuckButtonWasDown, 1);
  scene.game().release(480, 1300);
  scene.game().step();
  EXPECT_EQ(ball.stuck, 0);
  EXPECT_EQ(ball.stuckButtonWasDown, 0);
  EXPECT_LT(ball.y, Bat::kY - kHalf);
}

}  // namespace
}  // namespace bf
