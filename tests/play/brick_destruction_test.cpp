// A brick whose hit points are gone: its points, label and burst, the
// recount that wins the level, what it drops and its sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "play/level_end.hpp"
#include "tests/play/play_scene.hpp"
#include "tests/support/screen_lookups.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

constexpr int kTeal = 8421376;  // (0, 128, 128)

std::vector<std::string> rowOf(int n, double type = kSingleHit) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i)
    out.push_back(brickRecord(80 + 80 * (i % 10), 246 + 40 * (i / 10), type, kTeal));
  return out;
}

TEST(BrickDestruction, PointsLabelChargeAndSoundAtTheMultiplierInForce) {
  struct Case {
    double type;
    double charge, multiplier;
    std::string label;
    double points, chargeAdded;
    std::string sound;
  };
  const Case cases[] = {
      {kSingleHit, 0, 1, "+10", 10, 10, "brick_hit2"},
      {kSingleHit, 130, 3, "+30", 30, 10, "brick_hit2"},
      {kDoubleHit, 130, 3, "+150", 150, 50, "brick_hit"},
      {kDoubleHit, 360, 5, "+250", 250, 50, "brick_hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PlayScene scene(rowOf(5, c.type));
    ControllerGame& controller = scene.controller();
    test::changeRecord(controller, [&](PlayRecord& r) {
      r.gamemultibar = c.charge;
      r.gamemultiplier = c.multiplier;
    });
    Brick& brick = *scene.bricks()[2];
    brick.powerup = PowerUpKind::None;
    const double bx = brick.x, by = brick.y;
    const std::size_t systemsBefore = controller.effectSystems().size();
    const int soundBefore = scene.game().audio().count(c.sound);
    const auto id = brick.serial();
    PlayScene::deal(brick);
    scene.game().step();

    EXPECT_FALSE(test::holds(scene.screen(), id));
    EXPECT_EQ(controller.record().gamescore, c.points);
    // The charge is added before the controller's frame: it drains once,
    // and no more than 400 is kept.
    const double charged = c.charge + c.chargeAdded;
    const double m = charged >= 350   ? 5
                     : charged >= 225 ? 4
                     : charged >= 125 ? 3
                     : charged >= 50  ? 2
                                      : 1;
    EXPECT_NEAR(controller.record().gamemultibar, std::min(400.0, charged - (0.05 + 0.05 * m)),
                1e-9);
    EXPECT_EQ(scene.game().audio().count(c.sound), soundBefore + 1);
    EXPECT_EQ(scene.state().brickCount, 4);

    const auto notes = scene.notes();
    ASSERT_EQ(notes.size(), 1u);
    const Note& label = *notes.front();
    EXPECT_EQ(label.value, c.label);
    EXPECT_EQ(label.col1.rgb(), kTeal);
    EXPECT_EQ(label.col2.rgb(), kWhite);
    EXPECT_EQ(label.depth, -10000);
    EXPECT_GE(label.spd, 1);
    EXPECT_LT(label.spd, 1.25);
    // Made at the brick's corner in the timer phase, it has had its first rise.
    EXPECT_DOUBLE_EQ(label.y, by - 6 * label.spd);
    EXPECT_DOUBLE_EQ(label.x, bx - std::sin(label.spd / 10));

    ASSERT_EQ(controller.effectSystems().size(), systemsBefore + 1);
    EXPECT_EQ(controller.effectSystems().back()->liveCount(), 16);
  }
}

TEST(BrickDestruction, BricksThatCannotBreakOnlyFlash) {
  PlayScene scene({brickRecord(80, 246, kIndestructible, 0), brickRecord(240, 246, kPortal, 0),
                   brickRecord(400, 246, 0, kRed), brickRecord(560, 246, 0, kRed),
                   brickRecord(720, 246, 0, kRed)});
  Brick& wall = *scene.bricks()[0];
  Brick& portal = *scene.bricks()[1];
  PlayScene::deal(wall, -5);
  PlayScene::deal(portal, 0);
  scene.game().step();
  EXPECT_TRUE(wall.alive());
  EXPECT_TRUE(portal.alive());
  EXPECT_TRUE(scene.notes().empty());
  EXPECT_EQ(scene.controller().record().gamescore, 0);
}

TEST(BrickDestruction, ABrickWithHitPointsLeftSurvivesItsTimer) {
  PlayScene scene(rowOf(4, kDoubleHit));
  Brick& brick = *scene.bricks()[0];
  PlayScene::deal(brick, 1);
  scene.game().step();
  EXPECT_TRUE(brick.alive());
  EXPECT_EQ(scene.controller().record().gamescore, 0);
  EXPECT_EQ(scene.state().brickCount, 4);
}

// Hidden bricks do not count: the last two countable bricks going in one
// frame win once, from the second of them.
TEST(BrickDestruction, TheLastTwoBricksInOneFrameWinOnce) {
  PlayScene scene({brickRecord(80, 246, 0, kRed), brickRecord(240, 246, 1, kRed),
                   brickRecord(400, 246, 0, kRed, "HIDE"), brickRecord(560, 246, 2, kRed)});
  ASSERT_EQ(scene.state().brickCount, 2);
  const int winsBefore = scene.analyticsLines("\"time\"");
  PlayScene::deal(*scene.bricks()[0]);
  PlayScene::deal(*scene.bricks()[1]);
  scene.game().step();
  EXPECT_EQ(scene.state().brickCount, 0);
  EXPECT_EQ(scene.screen().count<GameWon>(), 1);
  EXPECT_EQ(scene.analyticsLines("\"time\"") - winsBefore, 1);
  EXPECT_EQ(scene.state().progress.levelReached, 2);
}

TEST(BrickDestruction, OneOfTwoLastBricksDoesNotWin) {
  PlayScene scene(rowOf(2));
  PlayScene::deal(*scene.bricks()[0]);
  scene.game().step();
  EXPECT_EQ(scene.state().brickCount, 1);
  EXPECT_FALSE(scene.screen().exists<GameWon>());
}

TEST(BrickDrop, AStarBrickDropsItsStarEvenWhilePowerupsFall) {
  PlayScene scene(rowOf(6));
  Powerup& falling = scene.screen().spawn<Powerup>(900, 300);
  falling.type = PowerUpKind::Fast;
  Brick& star = *scene.bricks()[3];
  star.powerup = PowerUpKind::Star;
  const double cx = star.x + 40, cy = star.y + 20;
  PlayScene::deal(star);
  scene.game().step();
  const auto drops = scene.powerups();
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[1]->type, PowerUpKind::Star);
  EXPECT_EQ(drops[1]->depth, -2000);
  // Made at the brick's centre in the timer phase, it has fallen once,
  // drawn 2 px toward the bat.
  EXPECT_EQ(drops[1]->x, cx + (scene.bat().x > cx ? 2 : -2));
  EXPECT_EQ(drops[1]->y, cy + 4);
}

TEST(BrickDrop, NothingElseDropsWhileAPowerupFalls) {
  PlayScene scene(rowOf(60));
  Powerup& falling = scene.screen().spawn<Powerup>(900, 300);
  falling.type = PowerUpKind::Fast;
  for (Brick* b : scene.bricks()) {
    b->powerup = PowerUpKind::None;
    PlayScene::deal(*b);
  }
  scene.game().step();
  EXPECT_EQ(scene.screen().count<Brick>(), 0);
  EXPECT_EQ(scene.powerups().size(), 1u);
}

// With none falling, a brick that holds nothing drops one of the eight
// power-ups 16 times in 100; the first drop of a frame stops the others.
TEST(BrickDrop, WithNoneFallingAbout16In100BricksDropAPowerup) {
  PlayScene scene(rowOf(250), 7);
  std::vector<int> byType(10, 0);
  int drops = 0;
  for (Brick* b : scene.bricks()) {
    b->powerup = PowerUpKind::None;
    PlayScene::deal(*b);
    scene.game().step();
    for (Powerup* p : scene.powerups()) {
      ++drops;
      ++byType[static_cast<std::size_t>(p->type)];
      p->remove();
    }
  }
  EXPECT_GT(drops, 250 * 0.16 - 20);
  EXPECT_LT(drops, 250 * 0.16 + 20);
  EXPECT_EQ(byType[0] + byType[1], 0);
  int typesSeen = 0;
  for (PowerUpKind t : kChancePowerUps) typesSeen += byType[static_cast<std::size_t>(t)] > 0;
  EXPECT_GE(typesSeen, 6);
}

TEST(BrickDrop, TwoBricksInOneFrameDropAtMostOnePowerup) {
  // Over many frames of two bricks at once, never two drops in one frame.
  PlayScene scene(rowOf(250), 3);
  auto bricks = scene.bricks();
  for (std::size_t i = 0; i + 1 < bricks.size(); i += 2) {
    bricks[i]->powerup = bricks[i + 1]->powerup = PowerUpKind::None;
    PlayScene::deal(*bricks[i]);
    PlayScene::deal(*bricks[i + 1]);
    scene.game().step();
    EXPECT_LE(scene.powerups().size(), 1u);
    for (Powerup* p : scene.powerups()) p->remove();
  }
}

}  // namespace
}  // namespace bf
