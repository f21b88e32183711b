// The play controller: the start of a level attempt, level
// stepping on the desktop, the ball speed's return to normal, the effect
// systems it draws and discards, and its music.
#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "play/level_error.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// Starts levels from files or ready-made scenes and checks what the controller sets up, resets and
// clears away as frames pass. Level files, settings and stored scores are written before the
// start, so that the game finds them when it loads. The stepping tests then press arrow keys,
// which act in the next frame, and compare the play record, the bricks and the saved documents
// with what the level before left behind. The level text built here lays out ten bricks to a row,
// 80 px apart, with rows 40 px apart, so a test can tell levels by their brick count.
std::string levelOf(int bricks, double y = 246) {
  std::string text = "{\"bricks\":[";
  for (int i = 0; i < bricks; ++i)
    text += (i ? "," : "") + brickRecord(80 + 80 * (i % 10), y + 40 * (i / 10), 0, kRed);
  return text + "]}";
}

// A layer without an image gives an empty name rather than being left out, so a position in the
// list is still the layer's index.
std::vector<std::string> layerImages(Screen& screen) {
  std::vector<std::string> names;
  for (const BackgroundLayer& layer : screen.backgrounds())
    names.push_back(layer.image != nullptr ? layer.image->name : "");
  return names;
}

TEST(PlayStart, MusicBackgroundAndAFreshAttempt) {
  struct Case {
    double musicState;
    double level;
    std::vector<std::string> layers;
  };
  const Case cases[] = {
      {1, 1, {"bg_1", "bg_2", "bg_3", "bg_4"}},
      {0, 12, {"bg_5", "bg_17", "bg_18", "bg_6"}},
      {1, 64, {"bg_29", "bg_30", "bg_31", "bg_32"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    test::GameFixture fixture;
    fixture.dir().write("campaign-" + std::to_string(static_cast<int>(c.level)) + ".dat",
                        levelOf(5));
    fixture.dir().write("data002", "[gamesave]\nmusicState = " +
                                       std::to_string(static_cast<int>(c.musicState)) + "\n");
    StarsDocument stored;
    stored.scores[static_cast<std::size_t>(c.level) - 1] = 4560;
    fixture.dir().write("stars", stored.encode());
    auto& game = fixture.startAt(kRoomMainGame, c.level);
    const double startMs = game.clock().ms();
    game.step();
    GameState& state = fixture.state();
    EXPECT_EQ(state.difficultyStartTime, startMs);
    EXPECT_EQ(game.audio().count("music_1"), c.musicState == 1 ? 1 : 0);
    EXPECT_EQ(layerImages(fixture.screen()), c.layers);
    EXPECT_EQ(state.brickCount, 5);
    EXPECT_EQ(state.powerUps.batSize, 2);
    EXPECT_EQ(state.powerUps.ballSpeed, 2);
    EXPECT_EQ(state.powerUps.stickyCount, 0);
    const ControllerGame& controller = *fixture.screen().first<ControllerGame>();
    EXPECT_EQ(controller.record().highscore, 4560);
    EXPECT_EQ(controller.record().gamescore, 0);
    EXPECT_EQ(controller.record().levelStars, 0);
    ASSERT_FALSE(controller.effectSystems().empty());
    EXPECT_EQ(controller.effectSystems().front(), controller.barSparkles());

    // Leaving stops the music, if it was started.
    const SoundHandle music = state.music;
    EXPECT_EQ(game.audio().exists(music), c.musicState == 1);
    test::leaveLevel(game);
    EXPECT_EQ(fixture.screen().name(), kRoomIntro);
    EXPECT_FALSE(game.audio().exists(music));
  }
}

// Stepping builds the next or previous level in place; the attempt starts
// its record afresh with the new level's best score, the ball held on the
// bat and no power-up in force, as a fresh start has them; the backdrop
// carries on.
TEST(LevelStepping, PageUpAndPageDownStepThroughTheLevelsOnTheDesktop) {
  struct Case {
    const char* name;
    double from;
    std::vector<const char*> keys;
    double to;
    int bricks;
  };
  const Case cases[] = {
      {"down from 1", 1, {"pageup"}, 64, 64},
      {"up from 64", 64, {"pagedown"}, 1, 1},
      {"up from 1", 1, {"pagedown"}, 2, 2},
      {"both at once", 1, {"pageup", "pagedown"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameFixture fixture;
    for (int level : {1, 2, 64})
      fixture.dir().write("campaign-" + std::to_string(level) + ".dat", levelOf(level));
    StarsDocument stored;
    stored.scores[0] = 100;
    stored.scores[1] = 200;
    stored.scores[63] = 6400;
    fixture.dir().write("stars", stored.encode());
    auto& game = fixture.startAt(kRoomMainGame, c.from);
    game.step();
    ControllerGame& controller = *fixture.screen().first<ControllerGame>();
    const auto layersBefore = layerImages(fixture.screen());
    test::changeRecord(controller, [&](PlayRecord& r) {
      r.gamescore = r.gamecurrscore = 500;
      r.levelStars = 2;
      r.starscale = 1;
      r.gamemultibar = 200;
    });
    fixture.state().powerUps.batSize = 3;
    fixture.screen().first<Ball>()->serve();  // in flight when the key comes
    game.run(20);
    for (const char* key : c.keys) game.key(key);
    game.step();
    EXPECT_EQ(fixture.state().levelNum, c.to);
    EXPECT_EQ(static_cast<int>(fixture.screen().all<Brick>().size()), c.bricks);
    EXPECT_EQ(fixture.state().brickCount, c.bricks);
    EXPECT_EQ(controller.record().gamescore, 0);
    EXPECT_EQ(controller.record().gamecurrscore, 0);
    EXPECT_EQ(controller.record().levelStars, 0);
    EXPECT_EQ(controller.record().starscale, 0);
    EXPECT_EQ(controller.record().gamemultiplier, 1);
    EXPECT_EQ(controller.record().highscore, stored.scores[static_cast<std::size_t>(c.to) - 1]);
    EXPECT_EQ(layerImages(fixture.screen()), layersBefore);
    EXPECT_EQ(fixture.state().powerUps.batSize, PowerUps{}.batSize);
    const std::vector<Ball*> balls = fixture.screen().all<Ball>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls.front()->stuck, 1);
    EXPECT_EQ(balls.front()->y, Bat::kY);
  }
}

// The arrows, once the level stepping keys, steer the bat now; Space serves.
TEST(LevelStepping, TheArrowsNoLongerStepLevels) {
  test::GameFixture fixture;
  fixture.dir().write("campaign-1.dat", levelOf(3));
  auto& game = fixture.startAt(kRoomMainGame, 1);
  game.step();
  for (const char* key : {"left", "right"}) game.key(key);
  game.step();
  EXPECT_EQ(fixture.state().levelNum, 1);
}

// Lost, then stepped on before the panel leaves for the title: the new level
// is played, with a ball on the bat and no Game Over panel.
TEST(LevelStepping, SteppingUnderTheGameOverPanelPlaysTheNewLevel) {
  test::GameFixture fixture;
  fixture.dir().write("campaign-1.dat", levelOf(3));
  fixture.dir().write("campaign-2.dat", levelOf(2));
  auto& game = fixture.startAt(kRoomMainGame, 1);
  game.step();
  loseLevel(*fixture.screen().first<Ball>());
  game.run(30);
  ASSERT_TRUE(fixture.screen().exists<GameOver>());
  game.key("pagedown");
  game.step();
  EXPECT_EQ(fixture.state().levelNum, 2);
  EXPECT_FALSE(fixture.screen().exists<GameOver>());
  ASSERT_EQ(fixture.screen().all<Ball>().size(), 1u);
  EXPECT_EQ(fixture.screen().first<Ball>()->stuck, 1);
  game.run(400);  // long past the loss's wait for the title
  EXPECT_EQ(fixture.screen().name(), kRoomMainGame);
}

TEST(LevelStepping, SteppingOnFromALevelThatCannotBePlayedServesAgain) {
  test::GameFixture fixture;
  fixture.dir().write("campaign-1.dat", "not a level");
  fixture.dir().write("campaign-2.dat", levelOf(4));
  auto& game = fixture.startAt(kRoomMainGame, 1);
  game.step();
  ASSERT_TRUE(fixture.screen().exists<LevelError>());
  game.key("pagedown");
  game.step();
  EXPECT_FALSE(fixture.screen().exists<LevelError>());
  EXPECT_EQ(fixture.screen().all<Brick>().size(), 4u);
  const Ball* ball = fixture.screen().first<Ball>();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->stuck, 1);
  game.key("pageup");
  game.step();
  EXPECT_TRUE(fixture.screen().exists<LevelError>());
  EXPECT_FALSE(fixture.screen().exists<Ball>());
  EXPECT_TRUE(fixture.screen().all<Brick>().empty());
}

// Won level 1, stepped left while its stars still fall: level 1 keeps what
// was won, level 64 gets nothing of it and is played afresh. Also in the
// very frame in which the panel has asked for the results.
TEST(LevelStepping, SteppingUnderTheLevelCompletePanelRecordsOnlyTheWonLevel) {
  for (const long panelFrames : {10L, 420L}) {
    SCOPED_TRACE(panelFrames);
    PlayScene scene({brickRecord(80, 600, 0, kRed), brickRecord(160, 600, 0, kRed),
                     brickRecord(720, 600, 0, kRed)});
    HeadlessGame& game = scene.game();
    for (Brick* brick : scene.bricks()) PlayScene::deal(*brick);
    game.step();
    ASSERT_TRUE(scene.screen().exists<GameWon>());
    ASSERT_EQ(scene.powerups().size(), 3u);  // every brick held a star
    // Stars are drawn to the bat: the longer wait takes them away before
    // they come down, so that none is caught.
    if (panelFrames > 60)
      for (Powerup* star : scene.powerups()) star->remove();
    // One star caught before the last brick went.
    test::changeRecord(scene.controller(), [&](PlayRecord& r) {
      r.levelStars = 1;
      r.gamescore = 1230;
    });
    game.run(panelFrames - 1);
    ASSERT_TRUE(scene.screen().exists<GameWon>());
    game.key("pageup");
    game.step();

    EXPECT_EQ(scene.state().levelNum, 64);
    EXPECT_FALSE(scene.screen().exists<GameWon>());
    EXPECT_TRUE(scene.powerups().empty());
    const StarsDocument saved = StarsDocument::decodeOrEmpty(scene.fixture.dir().read("stars"));
    EXPECT_EQ(saved.stars[0], 1);
    EXPECT_EQ(saved.scores[0], 1230);
    EXPECT_NE(scene.fixture.dir().read("data002").find("level = 2"), std::string::npos);
    // The level stepped to is served and played; nothing more is recorded.
    ASSERT_EQ(scene.screen().all<Ball>().size(), 1u);
    EXPECT_EQ(scene.screen().first<Ball>()->stuck, 1);
    game.run(600);
    EXPECT_EQ(scene.screen().name(), kRoomMainGame);
    const StarsDocument after = StarsDocument::decodeOrEmpty(scene.fixture.dir().read("stars"));
    EXPECT_EQ(after.stars[63], 0);
    EXPECT_EQ(after.scores[63], 0);
    EXPECT_EQ(scene.controller().record().levelStars, 0);
    EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\""), 1);
  }
}

TEST(LevelStepping, PhonesHaveNoArrowKeys) {
  test::GameFixture fixture;
  fixture.options.device = DeviceKind::Android;
  fixture.dir().write("campaign-1.dat", levelOf(3));
  auto& game = fixture.startAt(kRoomMainGame, 1);
  game.key("pagedown");
  game.step();
  EXPECT_EQ(fixture.state().levelNum, 1);
}

TEST(PlayController, TheBallSpeedReturnsToNormalWhenItsTimeIsUp) {
  PlayScene scene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                   brickRecord(240, 246, 0, kRed)});
  GameState& state = scene.state();
  state.powerUps.ballSpeed = 3;
  // The 100 ms must outlast five frames and be over by the seventh, so the test does not depend on
  // the exact frame in which the speed changes.
  state.powerUps.ballTimer = scene.game().clock().ms() + 100;
  scene.game().run(5);
  EXPECT_EQ(state.powerUps.ballSpeed, 3);
  scene.game().run(2);
  EXPECT_EQ(state.powerUps.ballSpeed, 2);
}

// A spent effect system goes in the first frame it has no particles left;
// the bar's sparkles stay for the whole screen.
TEST(PlayController, SpentEffectSystemsAreDiscardedButTheBarsStay) {
  PlayScene scene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                   brickRecord(240, 246, 0, kRed)});
  ControllerGame& controller = scene.controller();
  ParticleType shortLived;
  shortLived.lifeMin = shortLived.lifeMax = 3;
  // This reference is good only while the system lives; it must not be used after the frame that
  // discards it.
  ParticleSystem& burst = controller.newEffectSystem();
  burst.emit(shortLived, 480, 800, 4);
  // Taken after the burst was made, so it counts the burst, and one fewer is expected once it has
  // gone.
  const std::size_t systems = scene.screen().particleSystems().size();
  scene.game().run(2);
  // After two of their three frames the particles are still alive, so the burst stands beside the
  // bar's sparkles. The third frame ends them and must remove the system at once.
  ASSERT_EQ(controller.effectSystems().size(), 2u);
  scene.game().step();
  EXPECT_EQ(controller.effectSystems().size(), 1u);
  EXPECT_EQ(controller.effectSystems().front(), controller.barSparkles());
  EXPECT_EQ(scene.screen().particleSystems().size(), systems - 1);
  // The bar's system must survive further frames, since the controller goes on pointing to it
  // through barSparkles().
  scene.game().run(10);
  EXPECT_EQ(controller.effectSystems().size(), 1u);
}

}  // namespace
}  // namespace bf
