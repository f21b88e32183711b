// Laser shots: pairs from the bat's ends while the lasers last, the last
// move taken a pixel at a time, and the impact where a shot ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/play/play_scene.hpp"
#include "tests/support/screen_lookups.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// A target brick at x 440..520, y 600..640, and three more far to the left
// so that the level goes on when the target goes.
std::vector<std::string> targetLevel(double type, const std::string& effect = "") {
  return {brickRecord(440, 600, type, kBlue, effect), brickRecord(80, 246, 0, kRed),
          brickRecord(80, 286, 0, kRed), brickRecord(80, 326, 0, kRed)};
}

Brick& target(PlayScene& scene) {
  for (Brick* b : scene.bricks())
    if (b->x == 440) return *b;
  throw std::logic_error("no target brick");
}

// A shot under the target whose top is `gap` px below the brick's bottom:
// with a gap below 30 the next move is its last, and it overlaps the brick
// at 30 - gap of its pixel positions.
Bullet& shotBelow(PlayScene& scene, double gap) {
  return scene.screen().spawn<Bullet>(480, 640 + 24 + gap);
}

TEST(LaserShot, TakesOneHitPointForEveryPixelOfItsLastMoveInsideTheBrick) {
  struct Case {
    double type;
    std::string effect;
    double gap;
    double hpAfter;  // of the brick, once the shot is spent
    bool destroyed;
  };
  const Case cases[] = {
      {kDoubleHit, "", 29, 1, false},  // first contact on the last pixel: one hit
      {kDoubleHit, "", 28, 0, true},   // two positions inside: gone with one shot
      {kDoubleHit, "", 0, -28, true},  // deep inside
      {kDoubleHit, "HIDE", 28, 1, false}, {kDoubleHit, "HIDE", 27, 0, true},
      {kSingleHit, "", 29, 0, true},      {kIndestructible, "", 10, kUnbreakableHp - 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.effect << " gap " << c.gap);
    PlayScene scene(targetLevel(c.type, c.effect));
    Brick& brick = target(scene);
    const int soundsBefore = static_cast<int>(scene.game().audio().calls().size());
    const auto shot = shotBelow(scene, c.gap).serial();
    const auto target = brick.serial();
    scene.game().step();
    EXPECT_FALSE(test::holds(scene.screen(), shot));
    EXPECT_EQ(brick.hp, c.hpAfter);
    EXPECT_EQ(effectCode(brick.effect), c.effect);  // a shot never reveals a brick
    scene.game().step();                            // the brick's timer decides
    EXPECT_EQ(test::holds(scene.screen(), target), !c.destroyed);
    if (!c.destroyed) continue;
    // Its burst makes the only sound: a shot has none of its own.
    const auto& calls = scene.game().audio().calls();
    ASSERT_EQ(static_cast<int>(calls.size()), soundsBefore + 1);
    EXPECT_EQ(calls.back().name, c.type == kSingleHit ? "brick_hit2" : "brick_hit");
  }
}

TEST(LaserShot, AShotThatMeetsOnlyTheTopWallSparksAndGoes) {
  PlayScene scene(targetLevel(kDoubleHit));
  const std::size_t systemsBefore = scene.controller().effectSystems().size();
  const std::size_t soundsBefore = scene.game().audio().calls().size();
  const auto shot = scene.screen().spawn<Bullet>(700, 250).serial();
  scene.game().step();
  EXPECT_FALSE(test::holds(scene.screen(), shot));
  for (Brick* b : scene.bricks()) EXPECT_LT(b->frameTimer(0), 0);
  ASSERT_EQ(scene.controller().effectSystems().size(), systemsBefore + 1);
  EXPECT_EQ(scene.controller().effectSystems().back()->liveCount(), 10);
  EXPECT_EQ(scene.game().audio().calls().size(), soundsBefore);
}

TEST(LaserShot, ShotsInFlightRiseAndLeaveAboveTheScreen) {
  PlayScene scene(targetLevel(kDoubleHit));
  // The top wall spans the screen's width: only a shot outside it has a
  // clear way up.
  Bullet& shot = scene.screen().spawn<Bullet>(-50, 1000);
  scene.game().step();
  EXPECT_EQ(shot.y, 970);
  scene.game().run(39);  // at -200 it is still there
  EXPECT_TRUE(shot.alive());
  EXPECT_EQ(shot.y, -200);
  const auto id = shot.serial();
  scene.game().step();
  EXPECT_FALSE(test::holds(scene.screen(), id));
}

TEST(Lasers, FirePairsFromTheBatsEndsEveryHalfSecondForEightSeconds) {
  PlayScene scene(targetLevel(kDoubleHit));
  scene.game().move(300, 1300);
  scene.game().run(30);
  scene.dropOnBat(PowerUpKind::Lasers);
  scene.game().step();
  const double caught = scene.game().clock().ms();
  ASSERT_EQ(scene.screen().count<Bullet>(), 0);

  std::vector<double> pairTimes;
  const int laserSoundsBefore = scene.game().audio().count("laser");
  for (int frame = 0; frame < 600; ++frame) {
    const auto oldShots = scene.screen().all<Bullet>();
    scene.game().step();
    const auto shots = scene.screen().all<Bullet>();
    std::vector<Bullet*> fresh;
    for (Bullet* s : shots)
      if (std::find(oldShots.begin(), oldShots.end(), s) == oldShots.end()) fresh.push_back(s);
    if (fresh.empty()) continue;
    ASSERT_EQ(fresh.size(), 2u);
    const double reach = scene.bat().width() / 2 - 10;
    EXPECT_EQ(fresh[0]->x, scene.bat().x - reach);
    EXPECT_EQ(fresh[1]->x, scene.bat().x + reach);
    EXPECT_EQ(fresh[0]->y, Bat::kY);
    EXPECT_EQ(fresh[0]->depth, -2000);
    pairTimes.push_back(scene.game().clock().ms());
  }
  ASSERT_FALSE(pairTimes.empty());
  EXPECT_EQ(scene.game().audio().count("laser") - laserSoundsBefore,
            static_cast<int>(pairTimes.size()));
  // The first pair at the first bat update after the catch, each next one at
  // the first update more than 500 ms after the one before, none after 8 s.
  const double frameMs = 1000.0 / 60;
  EXPECT_NEAR(pairTimes.front(), caught + frameMs, 1e-6);
  for (std::size_t i = 1; i < pairTimes.size(); ++i) {
    EXPECT_GT(pairTimes[i] - pairTimes[i - 1], 500);
    EXPECT_LE(pairTimes[i] - pairTimes[i - 1], 500 + frameMs + 1e-6);
  }
  EXPECT_LT(pairTimes.back(), caught + 8000);
  EXPECT_GT(pairTimes.back(), caught + 8000 - 500 - frameMs);
}

TEST(Lasers, ACatchWhileFiringRestartsTheEightSecondsAndFiresAtOnce) {
  PlayScene scene(targetLevel(kDoubleHit));
  scene.dropOnBat(PowerUpKind::Lasers);
  scene.game().run(11);  // the first pair has left; the next is not due
  const int shots = scene.screen().count<Bullet>();
  scene.dropOnBat(PowerUpKind::Lasers);
  scene.game().step();
  EXPECT_EQ(scene.state().powerUps.lasers, scene.game().clock().ms() + 8000);
  scene.game().step();
  EXPECT_EQ(scene.screen().count<Bullet>(), shots + 2);
}

}  // namespace
}  // namespace bf
