// The end of a level: the win on disk from its first frame whatever
// follows, the Level Complete panel's 421 frames to the title and its
// "next", the Game Over panel that waits for the player, what each panel
// says, and results that never lower what is stored.
#include "play/level_end.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/sprite.hpp"
#include "platform/headless/script.hpp"
#include "play/ball.hpp"
#include "play/pause_button.hpp"
#include "play/pause_panel.hpp"
#include "shell/my_level_results.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/play/play_scene.hpp"
#include "ui/easing.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// Ends levels by win or loss and follows them frame by frame to the title. Most tests call
// winLevel or loseLevel directly on a small scene, step a counted number of frames, and then check
// the panel's draw calls, the room, the analytics lines and the stored files. The results of a win
// reach the "stars" file only when the record timer runs out, a tap on the landed panel cuts it
// short, or recordResults is called, so the moment of reading matters. The last test starts from
// the bricks themselves and checks which ending they lead to.
PlayScene threeBricks() {
  return PlayScene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                    brickRecord(240, 246, 0, kRed)});
}

StarsDocument storedStars(test::GameFixture& fixture) {
  // The decoded result is dereferenced without a test, so call this only once a valid "stars"
  // document is there.
  return *StarsDocument::decode(fixture.dir().read("stars"));
}

const DrawCall* imageAt(HeadlessGame& game, const char* image, double x) {
  // The exact comparison of x works because callers pass the fixed positions at which the images
  // are drawn. The result points into the canvas's own list, so use it before the next frame is
  // drawn.
  for (const DrawCall& call : game.canvas().calls())
    if (call.type == DrawCall::Type::Image && call.sprite->name == image && call.x == x)
      return &call;
  return nullptr;
}

// Counting the frame of the win as frame 0.
TEST(LevelComplete, FallsInRestsFallsAwayAndRecordsInFrame421) {
  PlayScene scene = threeBricks();
  test::changeRecord(scene.controller(), [&](PlayRecord& r) {
    r.levelStars = 2;
    r.gamescore = 120;
  });
  winLevel(scene.screen());
  const Ball& ball = *scene.screen().first<Ball>();
  EXPECT_EQ(ball.dx, 0);
  EXPECT_EQ(ball.dy, 0);
  EXPECT_EQ(scene.state().progress.levelReached, 2);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"time\""), 1);
  const GameWon& panel = *scene.screen().first<GameWon>();
  winLevel(scene.screen());  // again: one more event, no second panel
  EXPECT_EQ(scene.screen().count<GameWon>(), 1);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"time\""), 2);

  struct Moment {
    int frame;
    double t;
  };
  const Moment moments[] = {{1, 1},    {89, 89},   {90, 90},   {200, 90}, {330, 90},
                            {331, 91}, {359, 119}, {419, 179}, {420, 180}};
  int frame = 0;
  for (const Moment& m : moments) {
    scene.game().run(m.frame - frame);
    frame = m.frame;
    SCOPED_TRACE(frame);
    EXPECT_EQ(panel.animationTime(), m.t);
    const DrawCall* drawn = imageAt(scene.game(), "spr_popup_big", 130);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->y, easeOutBounce(m.t, -745, 1173, 90), 1e-9);
  }
  EXPECT_EQ(scene.controller().frameTimer(ControllerGame::kRecordTimer), 1);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\""), 0) << "reported as the level is left";
  scene.game().step();  // frame 421
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
  EXPECT_EQ(storedStars(scene.fixture).stars[0], 2);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\",\"value\":2"), 1);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"score\",\"value\":120"), 1);
}

TEST(LevelComplete, SaysHowManyStarsWereCaughtAndWhetherItIsTheBestScore) {
  struct Case {
    double levelStars, gamescore, highscore;
    const char* headline;
    const char* line;
    const char* scoreLabel;
  };
  const Case cases[] = {
      {0, 0, 0, "Not bad!", "Get more stars to unlock levels", "You Got The Highscore:"},
      {1, 100, 500, "Not bad!", "Get more stars to unlock levels", "You Scored:"},
      {2, 500, 500, "Almost!", "You nearly got all the stars!", "You Got The Highscore:"},
      {3, 900, 500, "Perfect!", "You got all the stars!", "You Got The Highscore:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headline + std::string(" ") + c.scoreLabel);
    PlayScene scene = threeBricks();
    ControllerGame& controller = scene.controller();
    test::changeRecord(controller, [&](PlayRecord& r) {
      r.levelStars = c.levelStars;
      r.gamescore = r.gamecurrscore = c.gamescore;
      r.highscore = c.highscore;
    });
    winLevel(scene.screen());
    scene.game().run(100);
    RecordingCanvas& canvas = scene.game().canvas();
    for (const char* text : {"Level Complete", c.headline, c.line, c.scoreLabel})
      EXPECT_FALSE(canvas.textCalls(text).empty()) << text;
    // Below the panel's 680-unit image, clear of its border.
    const std::vector<DrawCall> goOn = canvas.textCalls("Click to go on");
    ASSERT_FALSE(goOn.empty());
    for (const DrawCall& call : goOn) EXPECT_GT(call.y, 428 + 680 + 20);
    EXPECT_FALSE(canvas.textCalls(std::to_string(static_cast<int>(c.gamescore))).empty());
    for (int i = 0; i < 3; ++i) {
      const DrawCall* star = imageAt(scene.game(), "spr_star_med", 380 + 100 * i);
      ASSERT_NE(star, nullptr);
      EXPECT_NEAR(star->y, 428 + 370, 1e-9);
      EXPECT_EQ(star->colours[0], i < c.levelStars ? kWhite : kBlack) << "star " << i;
    }
  }
}

// The panel drops in and waits, however long, for the player's choice; the
// back key goes to the levels. Nothing is recorded.
TEST(GameOverPanel, DropsInAndWaitsUntilThePlayerChooses) {
  PlayScene scene = threeBricks();
  Ball& ball = *scene.screen().first<Ball>();
  loseLevel(ball);
  EXPECT_FALSE(ball.alive());
  scene.game().run(90);
  const DrawCall* panel = imageAt(scene.game(), "spr_popup_small", 130);
  ASSERT_NE(panel, nullptr);
  EXPECT_NEAR(panel->y, 680, 1e-9);
  EXPECT_FALSE(scene.game().canvas().textCalls("Game#Over").empty());
  scene.game().run(60 * 60);
  EXPECT_EQ(scene.screen().name(), kRoomMainGame);
  EXPECT_NEAR(scene.screen().first<GameOver>()->top(), 680, 1e-9);
  EXPECT_FALSE(scene.game().canvas().textCalls("try again").empty());
  scene.game().key("back");
  scene.game().step();
  scene.game().step();
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
  EXPECT_EQ(StarsDocument::decodeOrEmpty(scene.fixture.dir().read("stars")).scores[0], 0);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\""), 0);
}

// "try again" plays the level afresh at once; "levels" leaves at once;
// neither records anything. A press that went down elsewhere (the
// finger that steered the bat) chooses nothing.
TEST(GameOverPanel, TryAgainRestartsTheLevelAndLevelsLeaves) {
  using Choice = GameOver::Choice;
  for (Choice choice : {Choice::TryAgain, Choice::Levels}) {
    SCOPED_TRACE(choice == Choice::TryAgain ? "try again" : "levels");
    PlayScene scene = threeBricks();
    test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.gamescore = 300; });
    loseLevel(*scene.screen().first<Ball>());
    scene.game().run(400);
    const GameOver& panel = *scene.screen().first<GameOver>();
    EXPECT_NEAR(panel.top(), 680, 1e-9) << "resting, not fallen away";
    EXPECT_FALSE(scene.game().canvas().textCalls("try again").empty());
    const Rect box = panel.buttonBox(choice);
    scene.game().press(100, 1400);
    scene.game().step();
    scene.game().release((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    scene.game().step();
    EXPECT_EQ(scene.screen().name(), kRoomMainGame);
    ASSERT_TRUE(scene.screen().exists<GameOver>());
    test::tapOn(scene.game(), box);
    if (choice == Choice::TryAgain) {
      EXPECT_EQ(scene.screen().name(), kRoomMainGame);
      EXPECT_FALSE(scene.screen().exists<GameOver>());
      EXPECT_EQ(scene.controller().record().gamescore, 0);
      EXPECT_EQ(scene.state().brickCount, 3);
      EXPECT_EQ(scene.screen().count<Ball>(), 1);
      EXPECT_EQ(scene.analyticsLines("Level 1 played"), 1);
    } else {
      EXPECT_EQ(scene.screen().name(), kRoomIntro);
    }
    EXPECT_FALSE(scene.fixture.dir().read("stars").find("300") != std::string::npos);
  }
}

// Once it has landed, a tap goes to the title at once; a press before the
// landing, or one still held from steering the bat, does not.
TEST(LevelComplete, ATapOnceLandedGoesOnAtOnce) {
  PlayScene scene = threeBricks();
  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.levelStars = 2; });
  scene.game().press(480, 1300);  // steering when the last brick goes
  winLevel(scene.screen());
  scene.game().run(95);
  scene.game().release(480, 1300);
  scene.game().step();
  EXPECT_EQ(scene.screen().name(), kRoomMainGame);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\""), 0);
  scene.game().tap(480, 1450);
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
  EXPECT_EQ(storedStars(scene.fixture).stars[0], 2);
  EXPECT_EQ(scene.analyticsLines("\"label\":\"stars\""), 1);
}

// Its star, drawn toward the bat, is taken away by breakTheLastBrick.
PlayScene oneBrick() {
  return PlayScene({brickRecord(80, 600, 0, kRed)});
}

// Breaks the level's last brick through play's own path, with two stars
// caught: the frame after is the frame of the win. The star it drops is
// taken away, so that no catch follows.
void breakTheLastBrick(PlayScene& scene) {
  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.levelStars = 2; });
  PlayScene::deal(*scene.bricks().front());
  scene.game().step();
  ASSERT_TRUE(scene.screen().exists<GameWon>());
  for (Powerup* star : scene.powerups()) star->remove();
}

// What a run started afresh on the same data folder finds, as after the
// app was killed.
void expectWinOnDisk(test::GameFixture& fixture, double score) {
  test::GameFixture again(fixture.dataDir());
  again.startAt(kRoomIntro);
  EXPECT_EQ(again.state().progress.levelReached, 2);
  const StarsDocument& doc = again.state().progress.stars;
  EXPECT_EQ(doc.stars[0], 2);
  EXPECT_EQ(doc.scores[0], score);
}

// The win is on disk in the frame the last brick goes, before the panel has
// shown anything, and no way out of the screen takes it back.
TEST(LevelComplete, TheWinIsOnDiskFromTheLastBrickWhateverFollows) {
  using Action = PausePanel::Action;
  auto pausedThen = [](Action action) {
    return [action](PlayScene& s) {
      s.game().goAway();
      s.game().step();
      test::tapOn(s.game(), PausePanel::button(action).box);
    };
  };
  struct Way {
    const char* name;
    std::function<void(PlayScene&)> leave;
    const char* screen;
  };
  const Way ways[] = {
      {"nothing more: the app killed", [](PlayScene&) {}, kRoomMainGame},
      {"the back key at once",
       [](PlayScene& s) {
         s.game().key("back");
         s.game().step();
       },
       kRoomIntro},
      {"the background, then levels", pausedThen(Action::Levels), kRoomIntro},
      {"the background, then restart", pausedThen(Action::Restart), kRoomMainGame},
      {"a tap once landed",
       [](PlayScene& s) {
         s.game().run(95);
         s.game().tap(480, 1450);
       },
       kRoomIntro},
      {"next",
       [](PlayScene& s) {
         s.game().run(95);
         test::tapOn(s.game(), s.screen().first<GameWon>()->nextBox());
       },
       kRoomMainGame},
      {"the panel's whole course", [](PlayScene& s) { s.game().run(421); }, kRoomIntro},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    PlayScene scene = oneBrick();
    breakTheLastBrick(scene);
    const double score = scene.controller().record().gamescore;
    ASSERT_GT(score, 0);
    EXPECT_EQ(storedStars(scene.fixture).stars[0], 2) << "saved in the frame of the win";
    way.leave(scene);
    scene.game().step();
    EXPECT_EQ(scene.screen().name(), way.screen);
    expectWinOnDisk(scene.fixture, score);
  }
}

// The reported way of losing a win, as a headless script: won by the bot,
// then the back key under the panel and a tap where the pause panel's
// "levels" would be. The win stays, on disk too.
TEST(LevelComplete, TheBackKeyUnderThePanelKeepsTheWin) {
  test::GameFixture fixture;
  fixture.dir().write("campaign-1.dat", R"({"bricks":[440,600,0,255,""]})");
  fixture.start();
  const ParsedScript script = parseScript(
      "wait 200\ntap 360 660\nwait 5\nautoplay on\nwait 450\nautoplay off\n"
      "key back\nwait 2\ntap 480 760\nwait 300\n");
  ASSERT_FALSE(script.error);
  for (const ScriptCommand& command : script.commands)
    ASSERT_EQ(runScriptCommand(fixture.game(), command), 0);
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
  test::GameFixture again(fixture.dataDir());
  again.startAt(kRoomIntro);
  EXPECT_EQ(again.state().progress.levelReached, 2);
  EXPECT_GT(again.state().progress.stars.scores[0], 0);
}

// Stars caught and points earned under the panel join the saved win in
// the next frame.
TEST(LevelComplete, WhatIsEarnedUnderThePanelIsSavedAsItComes) {
  PlayScene scene = oneBrick();
  breakTheLastBrick(scene);
  const double score = scene.controller().record().gamescore;
  scene.controller().catchStar();
  scene.controller().earn(250);
  scene.game().step();
  const StarsDocument doc = storedStars(scene.fixture);
  EXPECT_EQ(doc.stars[0], 3);
  EXPECT_EQ(doc.scores[0], score + 250);
}

// "next" plays the following level of the same kind at once, where there
// is one: the campaign's next level, the next of My levels by number;
// never after the campaign's last level, the last of My levels, or a test.
TEST(LevelComplete, NextIsTheFollowingLevelWhereThereIsOne) {
  struct Case {
    const char* name;
    LevelSource source;
    int level;
    int next;
  };
  const Case cases[] = {
      {"campaign level 1", LevelSource::Campaign, 1, 2},
      {"campaign level 63", LevelSource::Campaign, 63, 64},
      {"the campaign's last level", LevelSource::Campaign, 64, 0},
      {"My level 3, then 7", LevelSource::MyLevel, 3, 7},
      {"the last of My levels", LevelSource::MyLevel, 7, 0},
      {"a test in the editor", LevelSource::TestPlay, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameFixture fixture;
    const std::string level = "{\"bricks\":[" + brickRecord(440, 600, 0, kRed) + "]}";
    for (const char* file : {"my-level-3.dat", "my-level-7.dat", "campaign-2.dat",
                             "campaign-63.dat", "campaign-64.dat"})
      fixture.dir().write(file, level);
    fixture.dir().write("data002", "[gamesave]\nlevel = 64\n");
    fixture.startAt(kRoomIntro);
    fixture.state().levelSource = c.source;
    fixture.state().levelNum = c.level;
    fixture.state().testLayout = level;
    fixture.game().runtime().gotoScreen(kRoomMainGame);
    fixture.game().step();
    winLevel(fixture.screen());
    fixture.game().run(95);
    const GameWon& panel = *fixture.screen().first<GameWon>();
    EXPECT_EQ(panel.nextLevel(), c.next);
    EXPECT_EQ(fixture.game().canvas().textCalls("next").empty(), c.next == 0);
    if (c.next == 0) continue;
    test::tapOn(fixture.game(), panel.nextBox());
    fixture.game().step();
    EXPECT_EQ(fixture.screen().name(), kRoomMainGame);
    EXPECT_EQ(fixture.state().levelNum, c.next);
    EXPECT_FALSE(fixture.screen().exists<GameWon>());
    EXPECT_EQ(fixture.state().brickCount, 1);
  }
}

// One of My levels won: its own results are on disk in the frame of the
// win, and the campaign's progress is left as it was.
TEST(LevelComplete, AWonMyLevelIsOnDiskAtOnceApartFromTheCampaign) {
  test::GameFixture fixture;
  fixture.dir().write("my-level-3.dat", "{\"bricks\":[" + brickRecord(80, 600, 0, kRed) + "]}");
  fixture.startAt(kRoomIntro);
  fixture.state().levelSource = LevelSource::MyLevel;
  fixture.state().levelNum = 3;
  fixture.game().runtime().gotoScreen(kRoomMainGame);
  fixture.game().step();
  ControllerGame& controller = *fixture.screen().first<ControllerGame>();
  test::changeRecord(controller, [&](PlayRecord& r) {
    r.levelStars = 2;
    r.gamescore = 640;
  });
  winLevel(fixture.screen());
  const MyLevelResult saved =
      myLevelResult(fixture.game().runtime().services(), fixture.state(), 3);
  EXPECT_EQ(saved.stars, 2);
  EXPECT_EQ(saved.score, 640);
  EXPECT_NE(fixture.dir().read(kMyLevelResultsFile).find("640"), std::string::npos);
  EXPECT_EQ(fixture.state().progress.levelReached, 1);
}

// A press on "next" that slides off it before coming up plays nothing and
// does not go on either.
TEST(LevelComplete, APressSlidOffNextDoesNothing) {
  PlayScene scene = oneBrick();
  breakTheLastBrick(scene);
  scene.game().run(95);
  const Rect box = scene.screen().first<GameWon>()->nextBox();
  scene.game().press(box.left + 10, box.top + 10);
  scene.game().step();
  scene.game().release(box.left - 40, box.top + 10);
  scene.game().step();
  scene.game().step();
  EXPECT_EQ(scene.screen().name(), kRoomMainGame);
  EXPECT_TRUE(scene.screen().exists<GameWon>());
}

// The pause button over the landed panel pauses and goes on to nothing:
// back from the pause panel, the panel still waits for its own tap.
TEST(LevelComplete, ThePauseButtonOverThePanelOnlyPauses) {
  PlayScene scene = oneBrick();
  breakTheLastBrick(scene);
  scene.game().run(95);
  test::tapOn(scene.game(), PauseButton::kBox);
  ASSERT_TRUE(scene.screen().exists<PausePanel>());
  test::tapOn(scene.game(), PausePanel::button(PausePanel::Action::Resume).box);
  scene.game().run(5);
  scene.game().move(480, 1450);
  scene.game().run(5);
  EXPECT_EQ(scene.screen().name(), kRoomMainGame);
  EXPECT_TRUE(scene.screen().exists<GameWon>());
  scene.game().tap(480, 1450);
  scene.game().step();
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
}

// The last brick broken by a laser shot after the last ball was lost: the
// level is won after all, and the Game Over panel makes way.
TEST(LevelComplete, ALaserShotsLastBrickAfterTheLossWins) {
  PlayScene scene = oneBrick();
  loseLevel(*scene.screen().first<Ball>());
  scene.game().run(30);
  breakTheLastBrick(scene);
  EXPECT_FALSE(scene.screen().exists<GameOver>());
  EXPECT_EQ(storedStars(scene.fixture).stars[0], 2);
}

// The stored stars and best score of the level only ever rise; other levels
// keep theirs.
TEST(RecordResults, MergesStarsAndBestScoreWithoutLoweringThem) {
  // The columns are what is stored, what the level ends with, and what must be stored afterwards.
  // In the last case 4 stars are cut to 3, and a best of 300 leaves the stored 800 alone.
  struct Case {
    double storedStars, storedScore;
    double levelStars, highscore;
    double stars, score;
  };
  const Case cases[] = {
      {0, 0, 2, 700, 2, 700},   {3, 5000, 1, 5000, 3, 5000}, {1, 200, 3, 900, 3, 900},
      {2, 800, 2, 800, 2, 800}, {2, 800, 4, 300, 3, 800},  // never more than 3, never a lower score
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storedStars << " " << c.storedScore << " <- "
                                    << c.levelStars << " " << c.highscore);
    test::GameFixture fixture;
    StarsDocument before;
    before.stars[0] = c.storedStars;
    before.scores[0] = c.storedScore;
    // Level 2 gets values of its own, so that recording level 1 shows up if it touches its
    // neighbour's entry.
    before.stars[1] = 2;
    before.scores[1] = 1234;
    fixture.dir().write("stars", before.encode());
    fixture.dir().write("data002", "[gamesave]\nlevel = 3\n");  // level 2 is won
    fixture.dir().write("campaign-1.dat",
                        "{\"bricks\":[80,246,0,255,\"\",160,246,0,255,\"\",240,246,0,255,\"\"]}");
    auto& game = fixture.startAt(kRoomMainGame, 1);
    game.step();
    ControllerGame& controller = *fixture.screen().first<ControllerGame>();
    EXPECT_EQ(controller.record().highscore, c.storedScore);
    test::changeRecord(controller, [&](PlayRecord& r) {
      r.levelStars = c.levelStars;
      r.highscore = c.highscore;
    });
    winLevel(fixture.screen());
    recordResults(controller);
    game.step();
    ASSERT_EQ(fixture.screen().name(), kRoomIntro);
    const StarsDocument after = storedStars(fixture);
    EXPECT_EQ(after.stars[0], c.stars);
    EXPECT_EQ(after.scores[0], c.score);
    EXPECT_EQ(after.stars[1], 2);
    EXPECT_EQ(after.scores[1], 1234);
    // Winning level 1 again must not pull the stored progress back from 3 to 2.
    EXPECT_NE(fixture.dir().read("data002").find("level = 3"), std::string::npos);
  }
}

// Whatever a level file holds, play ends: a level with nothing the ball can
// break is won as it stands, and otherwise a missed last ball is lost, even
// when nothing is counted yet because every countable brick is hidden.
TEST(PlayAlwaysEnds, NothingToBreakIsWonAndAMissedLastBallIsLost) {
  struct Case {
    const char* name;
    double brickCount;
    bool wonAtOnce;
    std::vector<std::string> records;
  };
  // clang-format off
  const Case cases[] = {
      {"only bricks that never break", 0, true,
       {brickRecord(400, 446, 2, 0), brickRecord(80, 246, 3, 0), brickRecord(720, 246, 3, 0)}},
      {"breakable bricks only where the ball cannot go", 0, true,
       {brickRecord(80, 100, 0, kRed), brickRecord(240, 120, 1, kRed, "HIDE"),
        brickRecord(0, 600, 0, kRed), brickRecord(880, 600, 1, kRed), brickRecord(400, 446, 2, 0)}},
      {"every countable brick hidden", 0, false,
       {brickRecord(80, 246, 0, kRed, "HIDE"), brickRecord(160, 246, 1, kRed, "HIDE"),
        brickRecord(240, 246, 0, kRed, "HIDE"), brickRecord(400, 446, 2, 0, "HIDE")}},
      {"one brick within reach", 1, false,
       {brickRecord(80, 100, 0, kRed), brickRecord(160, 100, 0, kRed),
        brickRecord(400, 446, 0, kRed)}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene(c.records);
    EXPECT_EQ(scene.state().brickCount, c.brickCount);
    EXPECT_EQ(scene.screen().exists<GameWon>(), c.wonAtOnce);
    Ball& ball = *scene.screen().first<Ball>();
    ball.stuck = 0;
    ball.x = 480;
    ball.y = 1700;
    scene.game().step();
    EXPECT_EQ(scene.screen().exists<GameOver>(), !c.wonAtOnce);
    scene.game().run(421);
    EXPECT_EQ(scene.screen().name(), c.wonAtOnce ? kRoomIntro : kRoomMainGame);
    EXPECT_EQ(scene.state().progress.levelReached, c.wonAtOnce ? 2 : 1);
  }
}

}  // namespace
}  // namespace bf
