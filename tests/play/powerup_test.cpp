// Catching power-ups: each type's effect, sound and labels; the limits of
// the bat size and ball speed; multiball's directions; falling past the bat.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "play/ball.hpp"
#include "tests/play/play_scene.hpp"
#include "tests/support/ball_overlap.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// A plain level for tests about the catch and not the bricks: one row at y 246, three bricks of
// type 0 and one of type 1.
std::vector<std::string> someBricks() {
  return {brickRecord(80, 246, 0, kRed), brickRecord(240, 246, 0, kRed),
          brickRecord(400, 246, 1, kBlue), brickRecord(560, 246, 0, kLime)};
}

struct CatchCase {
  PowerUpKind type;
  std::string name;  // "" for no name label
  int top, bottom;
  std::string sound;
  std::function<void(PlayScene&, double now)> check;
};

class CatchTest : public ::testing::TestWithParam<CatchCase> {};

TEST_P(CatchTest, EffectSoundAndLabels) {
  const CatchCase& c = GetParam();
  PlayScene scene(someBricks());
  // At x2 a catch is worth 500.
  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.gamemultibar = 60; });
  scene.game().step();
  ASSERT_EQ(scene.controller().record().gamemultiplier, 2);
  const double scoreBefore = scene.controller().record().gamescore;
  const double barBefore = scene.controller().record().gamemultibar;
  const int soundsBefore = scene.game().audio().count(c.sound);

  Powerup& p = scene.dropOnBat(c.type);
  const double catchX = p.x, catchY = p.y + 4;
  scene.game().step();

  EXPECT_TRUE(scene.powerups().empty());
  EXPECT_EQ(scene.game().audio().count(c.sound), soundsBefore + 1);
  EXPECT_EQ(scene.controller().record().gamescore, scoreBefore + 500);
  // No charge for the bar: only the frame's drain.
  EXPECT_NEAR(scene.controller().record().gamemultibar, barBefore - 0.15, 1e-9);

  const auto notes = scene.notes();
  ASSERT_EQ(notes.size(), c.name.empty() ? 1u : 2u);
  const Note& points = *notes.back();
  EXPECT_EQ(points.value, "+500");
  EXPECT_EQ(points.col1.rgb(), kYellow);
  EXPECT_EQ(points.col2.rgb(), kOrange);
  EXPECT_GE(points.spd, 1);
  EXPECT_LT(points.spd, 1.25);
  EXPECT_EQ(points.depth, -10000);
  EXPECT_EQ(points.x, catchX);
  EXPECT_EQ(points.y, catchY);
  if (!c.name.empty()) {
    const Note& name = *notes.front();
    EXPECT_EQ(name.value, c.name);
    EXPECT_EQ(name.col1.rgb(), c.top);
    EXPECT_EQ(name.col2.rgb(), c.bottom);
    EXPECT_GE(name.spd, 1.5);
    EXPECT_LE(name.spd, 1.75);
    EXPECT_EQ(name.depth, -10000);
  }
  c.check(scene, scene.game().clock().ms());
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, CatchTest,
    ::testing::Values(
        CatchCase{PowerUpKind::Star, "", 0, 0, "star_sfx",
                  [](PlayScene& s, double) {
                    EXPECT_EQ(s.controller().record().levelStars, 1);
                    EXPECT_EQ(s.controller().record().starscale, 1);
                  }},
        CatchCase{PowerUpKind::Lasers, "Lasers", kRed, kOrange, "jump_sfx",
                  [](PlayScene& s, double now) {
                    EXPECT_EQ(s.state().powerUps.lasers, now + 8000);
                    EXPECT_EQ(s.state().powerUps.laserRefresh, 0);
                    s.game().step();  // the first pair leaves at the next bat update
                    EXPECT_EQ(s.screen().count<Bullet>(), 2);
                  }},
        CatchCase{PowerUpKind::Multiball, "Multiball", kBlue, kCyan, "jump_sfx",
                  [](PlayScene& s, double) { EXPECT_EQ(s.screen().count<Ball>(), 3); }},
        CatchCase{PowerUpKind::StickyBat, "Sticky Bat", kLime, kGreen, "jump_sfx",
                  [](PlayScene& s, double) { EXPECT_EQ(s.state().powerUps.stickyCount, 3); }},
        CatchCase{PowerUpKind::Expand, "Expand", kCyan, kBlue, "jump_sfx",
                  [](PlayScene& s, double) {
                    EXPECT_EQ(s.state().powerUps.batSize, 3);
                    EXPECT_EQ(s.screen().first<Ball>()->stuck, 0);
                  }},
        CatchCase{PowerUpKind::Shrink, "Shrink", kCyan, kBlue, "fall_sfx",
                  [](PlayScene& s, double) {
                    EXPECT_EQ(s.state().powerUps.batSize, 1);
                    EXPECT_EQ(s.screen().first<Ball>()->stuck, 0);
                  }},
        CatchCase{PowerUpKind::Slow, "Slow", kOrange, kWhite, "jump_sfx",
                  [](PlayScene& s, double now) {
                    EXPECT_EQ(s.state().powerUps.ballSpeed, 1);
                    EXPECT_EQ(s.state().powerUps.ballTimer, now + 15000);
                  }},
        CatchCase{PowerUpKind::Fast, "Fast", kOrange, kWhite, "fall_sfx",
                  [](PlayScene& s, double now) {
                    EXPECT_EQ(s.state().powerUps.ballSpeed, 3);
                    EXPECT_EQ(s.state().powerUps.ballTimer, now + 15000);
                  }},
        CatchCase{PowerUpKind::Fireball, "Fireball", kRed, kYellow, "jump_sfx",
                  [](PlayScene& s, double now) {
                    EXPECT_EQ(s.state().powerUps.fireballTimer, now + 5000);
                  }}),
    [](const auto& info) { return "Type" + std::to_string(static_cast<int>(info.param.type)); });

// Bat size and ball speed stop at their ends, but a catch at the end still
// counts: Slow and Fast restart their 15 seconds.
TEST(PowerupLimits, SizeAndSpeedStayWithinTheirStepsAndTheTimerRestarts) {
  struct Case {
    PowerUpKind type;
    double batSize, ballSpeed;
    double wantBatSize, wantBallSpeed;
  };
  const Case cases[] = {
      {PowerUpKind::Expand, 3, 2, 3, 2},
      {PowerUpKind::Shrink, 1, 2, 1, 2},
      {PowerUpKind::Slow, 2, 1, 2, 1},
      {PowerUpKind::Fast, 2, 3, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    PlayScene scene(someBricks());
    scene.state().powerUps.batSize = c.batSize;
    scene.state().powerUps.ballSpeed = c.ballSpeed;
    scene.state().powerUps.ballTimer = scene.game().clock().ms() + 1000;  // keeps the speed set
    scene.dropOnBat(c.type);
    scene.game().step();
    EXPECT_EQ(scene.state().powerUps.batSize, c.wantBatSize);
    EXPECT_EQ(scene.state().powerUps.ballSpeed, c.wantBallSpeed);
    if (c.type == PowerUpKind::Slow || c.type == PowerUpKind::Fast) {
      EXPECT_EQ(scene.state().powerUps.ballTimer, scene.game().clock().ms() + 15000);
    }
    EXPECT_EQ(scene.controller().record().gamescore, 250);
  }
}

TEST(PowerupLimits, SlowThenFastGivesTheNormalSpeedForFifteenSecondsFromTheSecond) {
  PlayScene scene(someBricks());
  scene.dropOnBat(PowerUpKind::Slow);
  scene.game().step();
  EXPECT_EQ(scene.state().powerUps.ballSpeed, 1);
  scene.game().run(60);
  EXPECT_EQ(scene.state().powerUps.ballSpeed, 1);
  scene.dropOnBat(PowerUpKind::Fast);
  scene.game().step();
  const double secondCatch = scene.game().clock().ms();
  EXPECT_EQ(scene.state().powerUps.ballSpeed, 2);
  EXPECT_EQ(scene.state().powerUps.ballTimer, secondCatch + 15000);
}

TEST(PowerupLimits, TwoStickyCatchesGiveSixCatches) {
  PlayScene scene(someBricks());
  scene.dropOnBat(PowerUpKind::StickyBat);
  scene.game().step();
  scene.dropOnBat(PowerUpKind::StickyBat);
  scene.game().step();
  EXPECT_EQ(scene.state().powerUps.stickyCount, 6);
}

// Each new ball leaves 5 to 60 degrees off the vertical, vertically the way
// the first ball goes.
void expectMultiballDirections(PlayScene& scene, double wantX, double wantY, double wantSign) {
  const auto balls = scene.screen().all<Ball>();
  ASSERT_GE(balls.size(), 2u);
  // The new balls are the last two in the list, so the balls that were there before the catch are
  // not checked.
  for (std::size_t i = balls.size() - 2; i < balls.size(); ++i) {
    const Ball& b = *balls[i];
    EXPECT_EQ(b.stuck, 0);
    // A moving ball's direction has length 1, so |dx| is the sine of its angle off the vertical:
    // 0.5 means 30 degrees, and the limits of 5 and 60 degrees are about 0.087 and 0.866.
    const double offVertical = std::asin(std::fabs(b.dx)) * 180 / 3.14159265358979323846;
    EXPECT_GE(offVertical, 5 - 1e-9);
    EXPECT_LE(offVertical, 60 + 1e-9);
    // The vertical part completes the unit length: dx 0.6 needs |dy| 0.8. With wantSign 0 the
    // product is 0, so dy must be 0 while dx keeps the size its angle gave it.
    EXPECT_NEAR(std::fabs(b.dy), std::fabs(wantSign) * std::sqrt(1 - b.dx * b.dx), 1e-9);
    EXPECT_EQ(b.dy > 0 ? 1 : b.dy < 0 ? -1 : 0, wantSign);
    // Created this frame, they have not moved yet.
    EXPECT_EQ(b.x, wantX);
    EXPECT_EQ(b.y, wantY);
  }
}

TEST(Multiball, FromAHeldBallTheNewBallsGoUpFree) {
  PlayScene scene(someBricks());
  Ball& first = *scene.screen().first<Ball>();
  ASSERT_EQ(first.stuck, 1);
  scene.dropOnBat(PowerUpKind::Multiball);
  scene.game().step();
  expectMultiballDirections(scene, first.x, first.y, -1);
}

TEST(Multiball, FollowsTheFirstBallDownwardAndSidewaysWhenItHasStopped) {
  for (double dy : {0.8, 0.0}) {
    SCOPED_TRACE(dy);
    PlayScene scene(someBricks());
    Ball& first = *scene.screen().first<Ball>();
    first.stuck = 0;
    first.x = 480;
    first.y = 900;
    first.dx = dy == 0 ? 0 : 0.6;
    first.dy = dy;
    scene.state().powerUps.ballSpeed = 2;
    scene.dropOnBat(PowerUpKind::Multiball);
    scene.game().step();
    // Where the first ball got to this frame, before the catch.
    expectMultiballDirections(scene, first.x, first.y, dy > 0 ? 1 : 0);
  }
}

// Caught while the first ball flies between portals, over an unbreakable
// brick: the new balls start where it lands, pass through that portal as
// it does, and never end up inside a solid.
TEST(Multiball, DuringAPortalFlightTheNewBallsStartAtTheLandingPortal) {
  PlayScene scene({brickRecord(400, 446, 3, 0), brickRecord(160, 846, 3, 0),
                   brickRecord(280, 660, 2, 0), brickRecord(80, 246, 0, kRed)});
  const Brick& entry = *scene.bricks()[0];
  Ball& first = *scene.screen().first<Ball>();
  first.stuck = 0;
  first.x = 440;
  first.y = 486 + 14 + 3;
  first.dx = 0;
  first.dy = -1;
  scene.game().step();  // into the upper portal, bound for the lower one
  ASSERT_TRUE(first.inFlight());
  scene.game().run(20);
  scene.dropOnBat(PowerUpKind::Multiball);
  scene.game().step();  // the flying ball is drawn over the unbreakable brick
  ASSERT_TRUE(first.inFlight());
  ASSERT_TRUE(scene.bricks()[2]->box().overlaps(first.box()));
  ASSERT_EQ(scene.screen().count<Ball>(), 3);
  expectMultiballDirections(scene, 200, 866, -1);
  for (const Ball* ball : scene.screen().all<Ball>()) EXPECT_EQ(ball->portal, entry.serial());

  const int woodBefore = scene.game().audio().count("wood_hit");
  for (int frame = 0; frame < 150; ++frame) {
    scene.game().step();
    ASSERT_LE(test::deepestBallOverlap(scene.screen()), 2) << "frame " << frame;
  }
  EXPECT_LT(scene.game().audio().count("wood_hit") - woodBefore, 30);
}

TEST(Multiball, NewBallsLeaveToEitherSide) {
  PlayScene scene(someBricks());
  int left = 0, right = 0;
  for (int i = 0; i < 10; ++i) {
    scene.dropOnBat(PowerUpKind::Multiball);
    scene.game().step();
    const auto balls = scene.screen().all<Ball>();
    for (std::size_t j = balls.size() - 2; j < balls.size(); ++j)
      (balls[j]->dx < 0 ? left : right) += 1;
  }
  EXPECT_GT(left, 2);
  EXPECT_GT(right, 2);
}

TEST(Multiball, WithNoBallLeftTheNewBallsRiseFromAboveTheBat) {
  PlayScene scene(someBricks());
  scene.screen().first<Ball>()->remove();
  scene.dropOnBat(PowerUpKind::Multiball);
  scene.game().step();
  ASSERT_EQ(scene.screen().count<Ball>(), 2);
  expectMultiballDirections(scene, scene.bat().x, Bat::kY - 20, -1);
}

TEST(PowerupFall, AMissedPowerupFallsThroughEverythingAndGoesBelowTheScreen) {
  PlayScene scene(someBricks());
  Powerup& p = scene.screen().spawn<Powerup>(100, 300);  // far from the bat
  p.type = PowerUpKind::Fast;
  scene.game().step();
  EXPECT_EQ(p.y, 304);
  // Past the bat's height it is gone at y 1604, after 326 frames in all.
  scene.game().run(324);
  ASSERT_EQ(scene.powerups().size(), 1u);
  EXPECT_EQ(scene.powerups().front()->y, 1600);
  scene.game().step();
  EXPECT_TRUE(scene.powerups().empty());
  EXPECT_EQ(scene.state().powerUps.ballSpeed, 2);
  EXPECT_EQ(scene.controller().record().gamescore, 0);
}

// A star falls drawn toward the bat, 2 px sideways a frame, and is caught
// by the whole of it as drawn; a capsule falls straight and is caught by
// its icon.
TEST(PowerupFall, AStarIsDrawnTowardTheBatAndCaughtByItsWholeSize) {
  {
    PlayScene scene(someBricks());
    const double batX = scene.bat().x;
    Powerup& star = scene.screen().spawn<Powerup>(batX - 400, 300);
    star.type = PowerUpKind::Star;
    scene.game().step();
    EXPECT_EQ(star.x, batX - 398);
    EXPECT_EQ(star.y, 304);
    scene.game().run(300);
    EXPECT_TRUE(scene.powerups().empty());
    EXPECT_EQ(scene.controller().record().levelStars, 1);
  }
  for (const PowerUpKind type : {PowerUpKind::Star, PowerUpKind::Fast}) {
    SCOPED_TRACE(static_cast<int>(type));
    PlayScene scene(someBricks());
    const Bat& bat = scene.bat();
    // Its middle 38 px beyond the bat's end, just above it: 36 px once drawn in.
    Powerup& p = scene.screen().spawn<Powerup>(bat.x + bat.width() / 2 + 38, bat.y - 40);
    p.type = type;
    scene.game().step();
    EXPECT_EQ(scene.powerups().empty(), type == PowerUpKind::Star);
    EXPECT_EQ(scene.controller().record().levelStars, type == PowerUpKind::Star ? 1 : 0);
  }
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// Every falling capsule shows what it holds, each with a mark of its own,
// centred on it; the star needs none.
TEST(PowerupFall, EachCapsuleShowsWhichPowerupItHolds) {
  test::PlayScene scene({test::brickRecord(80, 246, 0, kRed)});
  std::set<std::string> marks;
  for (PowerUpKind type : kChancePowerUps) {
    SCOPED_TRACE(static_cast<int>(type));
    Powerup& p = scene.screen().spawn<Powerup>(300, 600);
    p.type = type;
    scene.game().step();
    const auto calls = scene.game().canvas().textCalls(capsuleLetter(type));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().x, p.x);
    EXPECT_EQ(calls.back().y, p.y);
    marks.insert(capsuleLetter(type));
    p.remove();
  }
  EXPECT_EQ(marks.size(), 8u);
  EXPECT_STREQ(capsuleLetter(PowerUpKind::Star), "");
}

}  // namespace
}  // namespace bf
