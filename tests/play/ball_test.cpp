// The ball: contacts and bounces within a frame's sub-steps, portal
// journeys, and when a ball that leaves the field loses the level.
#include "play/ball.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

#include "engine/sprite.hpp"
#include "play/level_end.hpp"
#include "tests/play/play_scene.hpp"
#include "tests/support/ball_overlap.hpp"
#include "tests/support/screen_lookups.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

constexpr double kHalf = 14;  // the ball's half-size

Ball& firstBall(PlayScene& scene) {
  return *scene.screen().first<Ball>();
}

Ball& launch(PlayScene& scene, double x, double y, double dx, double dy) {
  Ball& ball = firstBall(scene);
  ball.stuck = 0;
  ball.x = x;
  ball.y = y;
  ball.dx = dx;
  ball.dy = dy;
  return ball;
}

// Two bricks side by side just above a rising ball, and one far away so the
// level goes on.
TEST(BallContact, TwoBricksInOneAxisMoveAreBothHitWithOneBounce) {
  PlayScene scene({brickRecord(400, 446, 0, kRed), brickRecord(480, 446, 0, kRed),
                   brickRecord(80, 246, 0, kRed)});
  auto bricks = scene.bricks();
  // Its top 3 px below the bricks: the fourth sub-step of the frame meets both.
  Ball& ball = launch(scene, 480, 486 + kHalf + 3, 0, -1);
  const int woodBefore = scene.game().audio().count("wood_hit");
  scene.game().step();
  EXPECT_EQ(bricks[0]->hp, 0);
  EXPECT_EQ(bricks[1]->hp, 0);
  EXPECT_EQ(bricks[2]->hp, 1);
  EXPECT_EQ(scene.game().audio().count("wood_hit") - woodBefore, 2);
  EXPECT_EQ(scene.game().audio().count("crack"), 0);
  // One bounce: stepped back 2 px and turned down by at most 0.02 rad,
  // then the four sub-steps left go down.
  EXPECT_GT(ball.dy, std::cos(0.02) - 1e-12);
  EXPECT_LE(std::abs(ball.dx), std::sin(0.02) + 1e-12);
  EXPECT_NEAR(ball.y, 486 + kHalf + 3 - 4 + 2 + 4 * ball.dy, 1e-9);
}

// At speed 15 the ball meets a brick above, bounces, and meets another below
// within the same frame.
TEST(BallContact, SubStepsGoOnAfterABounce) {
  PlayScene scene({brickRecord(400, 446, 0, kRed), brickRecord(400, 522, 1, kRed),
                   brickRecord(80, 246, 0, kRed)});
  auto bricks = scene.bricks();
  scene.state().powerUps.ballSpeed = 3;
  scene.state().powerUps.ballTimer = 1e12;
  Ball& ball = launch(scene, 440, 486 + kHalf + 1, 0, -1);
  const int woodBefore = scene.game().audio().count("wood_hit");
  scene.game().step();
  EXPECT_EQ(ball.spd, 15);
  EXPECT_EQ(bricks[0]->hp, 0);
  EXPECT_EQ(bricks[1]->hp, 1);
  EXPECT_EQ(scene.game().audio().count("wood_hit") - woodBefore, 2);
  EXPECT_EQ(scene.game().audio().count("crack"), 1);
  // Up 2, back 2, down 8 into the lower brick, back 2, then up 5.
  EXPECT_LT(ball.dy, -std::cos(0.04) + 1e-9);
  EXPECT_NEAR(ball.y, 501 - 2 + 2 + 8 - 2 - 5, 0.01);
}

// A ball running almost flat into a side wall or a brick's end leaves at
// the least course at once, keeping its side and its vertical direction.
TEST(BallContact, ABounceNeverLeavesTheBallFlatterThanTheLeastCourse) {
  struct Case {
    double x, y, degrees;  // the course's angle below the horizontal, on screen
  };
  const double least = kLeastCourseDegrees * std::numbers::pi / 180;
  const Case cases[] = {
      {880 - kHalf - 3, 1000, 0.5},  // right, a hair downward, into the right wall
      {80 + kHalf + 3, 1000, 179},   // left, a hair downward, into the left wall
      {80 + kHalf + 3, 1000, -179},  // left, a hair upward
      {400 - kHalf - 3, 466, -3},    // right and up, into a brick's left end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    PlayScene scene({brickRecord(400, 446, 2, 0), brickRecord(80, 246, 0, kRed)});
    const double a = c.degrees * std::numbers::pi / 180;
    Ball& ball = launch(scene, c.x, c.y, std::cos(a), std::sin(a));
    for (int frame = 0; frame < 4 && (ball.dx > 0) == (std::cos(a) > 0); ++frame)
      scene.game().step();
    ASSERT_NE(ball.dx > 0, std::cos(a) > 0) << "no bounce";
    EXPECT_NEAR(std::abs(ball.dy), std::sin(least), 1e-12);
    EXPECT_EQ(ball.dy > 0, std::sin(a) > 0);
    EXPECT_NEAR(std::hypot(ball.dx, ball.dy), 1, 1e-12);
  }
}

TEST(BallContact, AnUnbreakableBrickCracksAndBouncesEveryTime) {
  PlayScene scene({brickRecord(400, 446, 2, 0), brickRecord(80, 246, 0, kRed)});
  Brick& wall = *scene.bricks()[0];
  Ball& ball = launch(scene, 440, 486 + kHalf + 3, 0, -1);
  scene.game().step();
  EXPECT_EQ(wall.hp, 9999999 - 1);
  EXPECT_GT(ball.dy, 0);
  EXPECT_EQ(scene.game().audio().count("crack"), 1);
}

// A hidden brick that can break counts toward the win once revealed; one
// that never breaks does not.
TEST(BallContact, AHiddenBrickHitIsRevealedAndCountedIfItCanBreak) {
  for (const double type : {kDoubleHit, kIndestructible}) {
    SCOPED_TRACE(type);
    PlayScene scene({brickRecord(400, 446, type, kRed, "HIDE"), brickRecord(80, 246, 0, kRed)});
    Brick& hidden = *scene.bricks()[0];
    ASSERT_EQ(scene.state().brickCount, 1);
    launch(scene, 440, 486 + kHalf + 3, 0, -1);
    scene.game().step();
    EXPECT_EQ(effectCode(hidden.effect), "");
    EXPECT_EQ(hidden.hp, type == kDoubleHit ? 2 : kUnbreakableHp - 1);
    EXPECT_EQ(scene.state().brickCount, type == kDoubleHit ? 2 : 1);
  }
}

// The touches the level checker times: the bat and bricks that can break
// count, an unbreakable brick or a wall does not.
TEST(BallContact, TouchesCountTheBatAndBreakableBricksOnly) {
  struct Case {
    const char* what;
    double type;  // of the brick above the ball; -1: none, the ball falls on the bat
    std::uint64_t touches;
  };
  for (const Case& c : {Case{"single-hit brick", 0, 1}, Case{"double-hit brick", 1, 1},
                        Case{"unbreakable brick", 2, 0}, Case{"the bat", -1, 1}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> records{brickRecord(80, 246, 0, kRed)};
    if (c.type >= 0) records.push_back(brickRecord(400, 446, c.type, kRed));
    PlayScene scene(records);
    Ball& ball = c.type >= 0 ? launch(scene, 440, 486 + kHalf + 3, 0, -1)
                             : launch(scene, scene.bat().x, Bat::kY - 20, 0, 1);
    ball.touches = 0;
    scene.game().step();
    scene.game().step();
    EXPECT_EQ(ball.touches, c.touches);
  }
}

TEST(BallContact, TheFireballBurnsThroughBreakableBricksOnly) {
  PlayScene scene({brickRecord(400, 446, 1, kRed, "HIDE"), brickRecord(400, 246, 2, 0),
                   brickRecord(80, 246, 0, kRed)});
  Brick& burnt = *scene.bricks()[0];
  Brick& wall = *scene.bricks()[1];
  scene.state().powerUps.fireballTimer = 1e12;
  Ball& ball = launch(scene, 440, 486 + kHalf + 3, 0, -1);
  const int woodBefore = scene.game().audio().count("wood_hit");
  scene.game().step();
  EXPECT_EQ(burnt.hp, 0);
  EXPECT_EQ(effectCode(burnt.effect), "");
  EXPECT_EQ(scene.state().brickCount, 2);
  EXPECT_EQ(ball.dx, 0);
  EXPECT_EQ(ball.dy, -1);
  EXPECT_EQ(scene.game().audio().count("wood_hit"), woodBefore);
  // Up through the rest of its way to the unbreakable brick, which bounces it.
  scene.game().run(30);
  EXPECT_LT(wall.hp, 9999999);
  EXPECT_GT(ball.dy, 0);
}

struct Portals {
  Brick* entry;
  Brick* exit;
};

// A portal above a rising ball, another lower on the left, and bricks to win.
PlayScene portalScene(std::vector<std::string> more = {}) {
  std::vector<std::string> records{brickRecord(400, 446, 3, 0), brickRecord(160, 846, 3, 0),
                                   brickRecord(80, 246, 0, kRed)};
  records.insert(records.end(), more.begin(), more.end());
  return PlayScene(records);
}

TEST(BallPortal, AFlightPlacesTheBallAlongTheWayThenOnTheExitsCentre) {
  PlayScene scene = portalScene();
  Brick& entry = *scene.bricks()[0];
  Brick& exit = *scene.bricks()[1];
  Ball& ball = launch(scene, 440, 486 + kHalf + 3, 0, -1);
  const int woodBefore = scene.game().audio().count("wood_hit");
  scene.game().step();

  // Entered on the fourth sub-step; the four left carry it on upward.
  EXPECT_EQ(ball.frameTimer(0), 30);
  EXPECT_EQ(ball.startx, 440);
  EXPECT_EQ(ball.starty, 486 + kHalf - 1);
  EXPECT_EQ(ball.targetx, 200);
  EXPECT_EQ(ball.targety, 866);
  EXPECT_NEAR(ball.dx, 0, 1e-12);
  EXPECT_EQ(ball.dy, -1);
  EXPECT_NEAR(ball.y, 486 + kHalf - 5, 1e-9);
  EXPECT_EQ(ball.portal, entry.serial());
  EXPECT_EQ(exit.exhaustAngle, -75);
  EXPECT_EQ(entry.hp, 9999999);
  EXPECT_EQ(scene.game().audio().count("wood_hit"), woodBefore);

  const double sx = ball.startx, sy = ball.starty;
  for (int left = 29; left >= 1; --left) {
    scene.game().step();
    const double a = (30.0 - left) / 30 * (30.0 - left) / 30;
    ASSERT_EQ(ball.frameTimer(0), left);
    EXPECT_NEAR(ball.x, sx + a * (200 - sx), 1e-9) << left;
    EXPECT_NEAR(ball.y, sy + a * (866 - sy), 1e-9) << left;
  }
  // The flight's look: the ball at both ends and a faint line between.
  int cyanBalls = 0, trails = 0;
  for (const DrawCall& call : scene.game().canvas().calls()) {
    if (call.type == DrawCall::Type::Image && call.sprite->name == "spr_ball" &&
        call.colours[0] == kCyan)
      ++cyanBalls;
    if (call.type == DrawCall::Type::Line && call.width == 5 && call.colours[0] == kCyan &&
        call.alpha == 0.25)
      ++trails;
  }
  EXPECT_EQ(cyanBalls, 2);
  EXPECT_EQ(trails, 1);

  // Lands on the centre, then moves on through the exit it came out of.
  scene.game().step();
  EXPECT_EQ(ball.frameTimer(0), -1);
  EXPECT_NEAR(ball.x, 200, 1e-9);
  EXPECT_NEAR(ball.y, 866 - 8, 1e-9);
  EXPECT_EQ(ball.portal, entry.serial());
  // Whole steps clear of every solid leave the memory as it is; the first
  // free sub-step, on the way into the top wall, clears it.
  scene.game().run(5);
  EXPECT_NEAR(ball.y, 866 - 8 * 6, 1e-9);
  EXPECT_EQ(ball.portal, entry.serial());
  scene.game().run(80);
  EXPECT_EQ(ball.portal, 0u);
  EXPECT_GT(ball.dy, 0);
  EXPECT_EQ(ball.frameTimer(0), -1);
}

// Exits flatter than the least course leave at that angle, on their own side,
// going up when they have no vertical direction.
TEST(BallPortal, EachExitTurnsTheNextOneFifteenDegreesClockwise) {
  struct Case {
    double exhaustAngle;
    double dx, dy;
  };
  const double c15 = std::cos(15 * std::numbers::pi / 180);
  const double s15 = std::sin(15 * std::numbers::pi / 180);
  const double c20 = std::cos(20 * std::numbers::pi / 180);
  const double s20 = std::sin(20 * std::numbers::pi / 180);
  const Case cases[] = {
      {-90, 0, -1},           {-75, s15, -c15},  {-15, c20, -s20},
      {0, c20, -s20},         {15, c20, s20},    {90, 0, 1},
      {165, -c20, s20},       {180, -c20, -s20}, {195, -c20, -s20},
      {-90 + 24 * 15, 0, -1},  // the 25th exit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exhaustAngle);
    PlayScene scene = portalScene();
    Brick& exit = *scene.bricks()[1];
    exit.exhaustAngle = c.exhaustAngle;
    Ball& ball = launch(scene, 440, 486 + kHalf + 3, 0, -1);
    scene.game().step();
    EXPECT_NEAR(ball.dx, c.dx, 1e-12);
    EXPECT_NEAR(ball.dy, c.dy, 1e-12);
    EXPECT_EQ(exit.exhaustAngle, c.exhaustAngle + 15);
  }
}

TEST(BallPortal, ATeleportNeverChoosesTheEnteredPortalAndRevealsBothEnds) {
  PlayScene scene = portalScene({brickRecord(640, 846, 3, 0, "HIDE")});
  Brick& entry = *scene.bricks()[0];
  entry.effect = BrickEffect::Hidden;
  const double countBefore = scene.state().brickCount;
  std::set<double> targets;
  for (int trip = 0; trip < 24; ++trip) {
    Ball& ball = launch(scene, 440, 486 + kHalf + 3, 0, -1);
    ball.portal = 0;
    ball.setFrameTimer(0, 0);
    scene.game().step();
    ASSERT_EQ(ball.frameTimer(0), 30);
    targets.insert(ball.targetx);
  }
  EXPECT_EQ(targets, (std::set<double>{200, 680}));
  for (Brick* b : scene.bricks()) EXPECT_EQ(effectCode(b->effect), "");
  EXPECT_EQ(scene.state().brickCount, countBefore);
}

TEST(BallPortal, ALonePortalLetsTheBallThroughUnturned) {
  PlayScene scene({brickRecord(400, 446, 3, 0, "HIDE"), brickRecord(80, 246, 0, kRed)});
  Brick& portal = *scene.bricks()[0];
  const double countBefore = scene.state().brickCount;
  Ball& ball = launch(scene, 440, 486 + kHalf + 3, 0.25, -1);
  scene.game().run(10);
  EXPECT_EQ(effectCode(portal.effect), "");
  EXPECT_EQ(ball.dx, 0.25);
  EXPECT_EQ(ball.dy, -1);
  EXPECT_EQ(ball.frameTimer(0), -1);
  EXPECT_EQ(scene.state().brickCount, countBefore);
}

// A ball outside the field ends the level only if it is the last, free,
// the lasers are not firing, bricks remain and no Game Over is up yet.
// A ball found inside a solid is put out at the nearest place where it
// overlaps nothing, and moves on from there; a portal is not such a solid.
TEST(BallRescue, ABallInsideASolidIsPutOutAtTheNearestFreePlace) {
  struct Case {
    const char* name;
    std::vector<std::string> records;
    double x, y;          // where the ball is found
    double wantX, wantY;  // where it is put
  };
  // clang-format off
  const Case cases[] = {
      {"a lone brick, nearest its bottom", {brickRecord(400, 600, 2, 0)}, 412, 630, 412, 654},
      {"a row of bricks, out of the top",
       {brickRecord(320, 600, 2, 0), brickRecord(400, 600, 2, 0), brickRecord(480, 600, 1, kRed)},
       440, 610, 440, 586},
      {"a column of bricks, out of the side",
       {brickRecord(400, 560, 2, 0), brickRecord(400, 600, 2, 0), brickRecord(400, 640, 2, 0)},
       436, 620, 386, 620},
      {"the left wall, into the field", {}, 70, 800, 94, 800},
      {"a portal lets it be", {brickRecord(400, 600, 3, 0)}, 440, 620, 440, 620},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> records = c.records;
    records.push_back(brickRecord(80, 246, 0, kRed));  // so the level goes on
    PlayScene scene(records);
    Ball& ball = launch(scene, c.x, c.y, 0, 0);
    const int woodBefore = scene.game().audio().count("wood_hit");
    scene.game().step();
    EXPECT_EQ(ball.x, c.wantX);
    EXPECT_EQ(ball.y, c.wantY);
    EXPECT_EQ(scene.game().audio().count("wood_hit"), woodBefore);
    EXPECT_EQ(test::deepestBallOverlap(scene.screen()), 0);
    for (const Brick* brick : scene.bricks()) EXPECT_GT(brick->hp, 0);
  }
}

TEST(BallLoss, TheLastBallLosesTheLevelOnlyWhenEveryConditionHolds) {
  struct Case {
    const char* name;
    double x, y;
    std::function<void(PlayScene&)> setUp;
    bool ballKept;
    bool lost;
  };
  const auto none = [](PlayScene&) {};
  const auto secondBallAt = [](double x, double y) {
    return [x, y](PlayScene& s) {
      Ball& other = s.screen().spawn<Ball>(x, y);
      other.dx = other.dy = 0;
    };
  };
  const Case cases[] = {
      {"below", 480, 1601, none, false, true},
      {"above", 480, -1, none, false, true},
      {"left", -1, 800, none, false, true},
      {"right", 961, 800, none, false, true},
      {"on the bottom edge", 480, 1600, none, true, false},
      {"on the top edge", 480, 0, none, true, false},
      {"on the left edge", 0, 800, none, true, false},
      {"on the right edge", 960, 800, none, true, false},
      {"held", 480, 1700, [](PlayScene& s) { firstBall(s).stuck = 1; }, true, false},
      {"lasers firing", 480, 1700, [](PlayScene& s) { s.state().powerUps.lasers = 1e12; }, true,
       false},
      {"level won", 480, 1700, [](PlayScene& s) { winLevel(s.screen()); }, true, false},
      // Nothing left to count does not spare the last ball: only a win does.
      {"nothing counted", 480, 1700, [](PlayScene& s) { s.state().brickCount = 0; }, false, true},
      {"game over up", 480, 1700, [](PlayScene& s) { s.screen().spawn<GameOver>(0, 0); }, true,
       false},
      {"another ball in play", 480, 1700, secondBallAt(480, 800), false, false},
      {"two balls out at once", 480, 1700, secondBallAt(480, 1700), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                     brickRecord(240, 246, 0, kRed)});
    const auto ball = launch(scene, c.x, c.y, 0, 0).serial();
    c.setUp(scene);
    const bool panelBefore = scene.screen().exists<GameOver>();
    scene.game().step();
    EXPECT_EQ(test::holds(scene.screen(), ball), c.ballKept);
    EXPECT_EQ(scene.screen().count<GameOver>(), c.lost || panelBefore ? 1 : 0);
  }
}

TEST(BallLoss, ABallOutWhileTheLasersFireIsLostWhenTheyStop) {
  PlayScene scene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed)});
  const auto ball = launch(scene, 480, 1700, 0, 0).serial();
  scene.state().powerUps.lasers = scene.game().clock().ms() + 200;
  scene.game().run(11);
  EXPECT_TRUE(test::holds(scene.screen(), ball));
  scene.game().run(2);
  EXPECT_FALSE(test::holds(scene.screen(), ball));
  EXPECT_TRUE(scene.screen().exists<GameOver>());
}

}  // namespace
}  // namespace bf
