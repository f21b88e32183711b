// The pause panel: what opens it, what stands still under it, and what each
// of its buttons does.
#include <gtest/gtest.h>

#include <functional>

#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "play/pause_button.hpp"
#include "play/pause_panel.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;
using Action = PausePanel::Action;

const std::vector<std::string> kThreeBricks = {
    brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed), brickRecord(240, 246, 1, kRed)};

bool paused(PlayScene& scene) {
  return scene.screen().exists<PausePanel>() && scene.screen().frozen();
}

void tapButton(PlayScene& scene, Action action) {
  test::tapOn(scene.game(), PausePanel::button(action).box);
}

// A moving ball, a falling power-up, a running Level Complete timer and the
// ms clock all stand still while paused, and carry on after "resume".
TEST(Pause, TheBackKeyPausesEverythingAndResumeCarriesOn) {
  PlayScene scene(kThreeBricks);
  scene.game().tap(480, 1300);  // serve
  scene.game().run(5);
  Ball& ball = *scene.screen().first<Ball>();
  Powerup& falling = scene.screen().spawn<Powerup>(480, 600);
  falling.type = PowerUpKind::Lasers;
  const double ms = scene.fixture.screen().first<PauseButton>()->ms();
  scene.game().key("back");
  scene.game().step();
  ASSERT_TRUE(paused(scene));
  const double ballY = ball.y, powerupY = falling.y;
  const long frame = scene.screen().frame();
  scene.game().run(120);
  EXPECT_EQ(ball.y, ballY);
  EXPECT_EQ(falling.y, powerupY);
  EXPECT_EQ(scene.screen().frame(), frame);
  EXPECT_LE(scene.controller().ms() - ms, 1000.0 / 60) << "the game's clock stood still";
  EXPECT_EQ(scene.screen().name(), kRoomMainGame);

  tapButton(scene, Action::Resume);
  EXPECT_FALSE(scene.screen().exists<PausePanel>());
  scene.game().run(2);
  EXPECT_FALSE(paused(scene));
  EXPECT_NE(ball.y, ballY);
  EXPECT_GT(falling.y, powerupY);
  EXPECT_GT(scene.screen().frame(), frame);
}

// A second back press closes the panel: a level is never left by presses
// of the back key alone.
TEST(Pause, BackTwiceResumesAndNeverLeaves) {
  PlayScene scene(kThreeBricks);
  for (int i = 0; i < 3; ++i) {
    scene.game().key("back");
    scene.game().step();
    EXPECT_EQ(paused(scene), i % 2 == 0) << "press " << i + 1;
    scene.game().step();
  }
  EXPECT_EQ(scene.screen().name(), kRoomMainGame);
}

// The app going to the background pauses; a finger coming back down does
// not resume, and the release of the tap on "resume" serves no ball.
TEST(Pause, GoingAwayPausesAndOnlyATapOnResumeResumes) {
  PlayScene scene(kThreeBricks);
  Ball& ball = *scene.screen().first<Ball>();
  ASSERT_EQ(ball.stuck, 1);
  scene.game().goAway();
  scene.game().step();
  ASSERT_TRUE(paused(scene));
  scene.game().press(480, 1300);  // a finger on the play field, held, lifted
  scene.game().run(30);
  scene.game().release(480, 1300);
  scene.game().run(5);
  EXPECT_TRUE(paused(scene));
  const Rect resume = PausePanel::button(Action::Resume).box;
  scene.game().press(resume.left + 5, resume.top + 5);  // down on it, up elsewhere
  scene.game().step();
  scene.game().release(resume.left - 50, resume.top - 50);
  scene.game().step();
  EXPECT_TRUE(paused(scene));
  tapButton(scene, Action::Resume);
  scene.game().run(5);
  EXPECT_FALSE(paused(scene));
  EXPECT_EQ(ball.stuck, 1) << "the ball is still waiting to be served";
}

// The pause button acts as the finger goes down: the press serves nothing.
TEST(Pause, ThePauseButtonPausesWithoutServing) {
  PlayScene scene(kThreeBricks);
  Ball& ball = *scene.screen().first<Ball>();
  test::tapOn(scene.game(), PauseButton::kBox);
  EXPECT_TRUE(paused(scene));
  tapButton(scene, Action::Resume);
  scene.game().run(5);
  EXPECT_EQ(ball.stuck, 1);
}

// "restart" plays the level again from its start; "levels" goes to the
// title. Neither records anything of a level not won. (Under the Level
// Complete panel the win is already saved: level_end_test.)
TEST(Pause, RestartAndLevelsLeaveWithNothingRecorded) {
  for (Action action : {Action::Restart, Action::Levels}) {
    SCOPED_TRACE(action == Action::Restart ? "restart" : "levels");
    PlayScene scene(kThreeBricks);
    test::changeRecord(scene.controller(), [&](PlayRecord& r) {
      r.levelStars = 3;
      r.gamescore = 500;
    });
    scene.game().run(10);
    scene.game().key("back");
    scene.game().step();
    tapButton(scene, action);
    if (action == Action::Restart) {
      EXPECT_EQ(scene.screen().name(), kRoomMainGame);
      EXPECT_FALSE(scene.screen().frozen());
      EXPECT_EQ(scene.controller().record().gamescore, 0);
      EXPECT_EQ(scene.state().brickCount, 3);
      EXPECT_EQ(scene.analyticsLines("Level 1 played"), 1);
    } else {
      EXPECT_EQ(scene.screen().name(), kRoomIntro);
    }
    scene.game().run(500);
    EXPECT_EQ(scene.state().progress.levelReached, 1);
    EXPECT_EQ(scene.state().progress.stars.stars[0], 0);
    EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\""), 0);
  }
}

// The pointer is left where "resume" was tapped: the bat, with the ball in
// play, stays where the player left it until the pointer is pressed again
// (a finger) or moves (a mouse), and then follows it as ever.
TEST(Pause, ResumeLeavesTheBatWhereItWas) {
  struct Case {
    const char* name;
    std::function<void(HeadlessGame&)> next;
  };
  const Case cases[] = {
      {"a finger down again", [](HeadlessGame& g) { g.press(700, 1300); }},
      {"the mouse moved", [](HeadlessGame& g) { g.move(700, 1300); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene(kThreeBricks);
    HeadlessGame& game = scene.game();
    game.press(200, 1300);
    game.run(40);
    game.release(200, 1300);  // served
    game.run(2);
    ASSERT_EQ(scene.bat().x, 200);
    ASSERT_EQ(scene.screen().first<Ball>()->stuck, 0);
    test::tapOn(game, PauseButton::kBox);
    tapButton(scene, Action::Resume);
    ASSERT_FALSE(paused(scene));
    game.run(15);
    EXPECT_EQ(scene.bat().x, 200) << "not drawn toward the resume button at 480";
    c.next(game);
    game.run(10);
    EXPECT_GT(scene.bat().x, 300);
  }
}

// The pause panel and the message of a level that cannot be played dim the
// whole window, with the margins a phone shows above and below the play
// area.
TEST(Pause, ThePanelsVeilCoversTheWholeWindow) {
  PlayScene scene(kThreeBricks);
  scene.game().canvas().setView(test::kTallWindow);
  EXPECT_FALSE(test::veiledWholeWindow(scene.game(), 0.6));
  scene.game().key("back");
  scene.game().run(2);
  EXPECT_TRUE(test::veiledWholeWindow(scene.game(), 0.6));

  test::GameFixture broken;
  broken.dir().write("campaign-1.dat", "not a level");
  broken.startAt(kRoomMainGame, 1);
  broken.game().canvas().setView(test::kTallWindow);
  broken.game().run(2);
  EXPECT_TRUE(test::veiledWholeWindow(broken.game(), 0.7));
}

// Each setting switches with a tap, is saved at once, and comes back from
// the settings file.
TEST(Pause, SettingsSwitchAndAreSaved) {
  struct Case {
    Action action;
    const char* key;
    int (*field)(const GameState&);
    int before, after;
  };
  const Case cases[] = {
      {Action::Music, "musicState", [](const GameState& s) { return int(s.settings.musicState); },
       1, 0},
      {Action::Sound, "audiostate", [](const GameState& s) { return int(s.settings.audioState); },
       1, 0},
      {Action::Vibration, "vibration", [](const GameState& s) { return int(s.settings.vibration); },
       1, 0},
      {Action::Motion, "reducedmotion",
       [](const GameState& s) { return int(s.settings.reducedMotion); }, -1, 1},
      {Action::BrickMarks, "brickmarks",
       [](const GameState& s) { return int(s.settings.brickMarks); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PlayScene scene(kThreeBricks);
    scene.game().key("back");
    scene.game().step();
    EXPECT_EQ(c.field(scene.state()), c.before);
    tapButton(scene, c.action);
    EXPECT_EQ(c.field(scene.state()), c.after);
    EXPECT_TRUE(paused(scene)) << "a setting keeps the panel up";
    const std::string saved = scene.fixture.dir().read("data002");
    EXPECT_NE(saved.find(std::string(c.key) + " = " + std::to_string(c.after)), std::string::npos)
        << saved;
  }
}

// Music switched off in the panel stops the play music; on again starts it.
TEST(Pause, TheMusicToggleStopsAndStartsThePlayMusic) {
  PlayScene scene(kThreeBricks);
  const SoundHandle music = scene.state().music;
  ASSERT_TRUE(scene.game().audio().exists(music));
  scene.game().key("back");
  scene.game().step();
  tapButton(scene, Action::Music);
  EXPECT_FALSE(scene.game().audio().exists(music));
  tapButton(scene, Action::Music);
  EXPECT_TRUE(scene.game().audio().exists(scene.state().music));
  EXPECT_EQ(scene.game().audio().count("music_1"), 2);
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// The bot moved the pointer every frame, also under the pause panel, so a
// tap on the panel never landed while it played: a soak run sat paused for
// most of its frames.
TEST(Pause, ThePanelTakesATapWhileTheBotPlays) {
  for (const Action action : {Action::Resume, Action::Levels}) {
    PlayScene scene(kThreeBricks);
    scene.game().setAutoplay(true);
    scene.game().run(90);
    scene.game().key("back");
    scene.game().step();
    ASSERT_TRUE(paused(scene));
    tapButton(scene, action);
    scene.game().step();
    if (action == Action::Resume) {
      EXPECT_FALSE(scene.screen().exists<PausePanel>());
    } else {
      EXPECT_NE(scene.screen().name(), kRoomMainGame);
    }
  }
}

}  // namespace
}  // namespace bf
