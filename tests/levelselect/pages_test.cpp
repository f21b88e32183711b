// The pages of worlds: stepping between them with the arrows, the locked
// look, tapping tabs, swiping, and the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelselect/backward_destination.hpp"
#include "levelselect/forward_destination.hpp"
#include "shell/screens.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

// Gives an empty string for a layer that holds no sprite, so the tests can compare layers as plain
// text without touching a null image.
std::string layerImage(GameFixture& fixture, int layer) {
  const Sprite* image = fixture.screen().backgrounds()[layer].image;
  return image != nullptr ? image->name : "";
}

// Ordered by layer index. Index 3 is the front layer, the one whose image changes when World 2
// comes up locked.
std::vector<std::string> layerImages(GameFixture& fixture) {
  return {layerImage(fixture, 0), layerImage(fixture, 1), layerImage(fixture, 2),
          layerImage(fixture, 3)};
}

// Ten stars, level 5 open: World 1 only.
void startWithTenStars(GameFixture& fixture) {
  // 3 + 3 + 2 + 2 = 10 stars, with level 5 open but without any. The files have to be in place
  // before startAt, since the game takes its progress from them.
  test::writeProgress(fixture.dir(), {{3, 3, 2, 2}, 5});
  fixture.startAt(kRoomIntro);
  // Waits for the reveal timers to run out, so that no later step of the reveal can turn the page
  // or change a tab in the middle of a test.
  test::finishReveal(fixture);
}

TEST(PagesTest, ArrowsStepBetweenWorldsAndAreHiddenAtTheEnds) {
  GameFixture fixture;
  startWithTenStars(fixture);
  ControllerIntro& controller = test::titleController(fixture);
  // Both pointers are kept across the page changes below, so the test relies on the same two
  // arrows being shown and hidden rather than replaced.
  auto* backward = fixture.screen().first<BackwardDestination>();
  auto* forward = fixture.screen().first<ForwardDestination>();
  EXPECT_EQ(controller.levelOffset, 0);
  EXPECT_FALSE(backward->visible);
  EXPECT_TRUE(forward->visible);
  auto& audio = fixture.game().audio();

  test::tapAt(fixture, test::kBackwardArrow);  // hidden: nothing
  EXPECT_EQ(controller.levelOffset, 0);
  EXPECT_EQ(audio.count("menu_click"), 0);

  // Seven steps go from offset 0 to 7, the last page. The click count is checked as well as the
  // offset, so a tap on the hidden arrow afterwards must be silent too.
  for (int page = 1; page <= 7; ++page) {
    test::tapAt(fixture, test::kForwardArrow);
    EXPECT_EQ(controller.levelOffset, page);
  }
  EXPECT_EQ(audio.count("menu_click"), 7);
  EXPECT_TRUE(backward->visible);
  EXPECT_FALSE(forward->visible);
  test::tapAt(fixture, test::kForwardArrow);
  EXPECT_EQ(controller.levelOffset, 7);
  EXPECT_EQ(audio.count("menu_click"), 7);

  test::tapAt(fixture, test::kBackwardArrow);
  EXPECT_EQ(controller.levelOffset, 6);
  EXPECT_TRUE(forward->visible);
}

TEST(PagesTest, ALockedWorldSaysHowManyStarsAreStillNeeded) {
  GameFixture fixture;
  startWithTenStars(fixture);
  EXPECT_TRUE(test::drewText(fixture, "World 1"));
  EXPECT_EQ((layerImages(fixture)), (std::vector<std::string>{"bg_1", "bg_2", "bg_3", "bg_4"}));

  test::tapAt(fixture, test::kForwardArrow);
  const ControllerIntro& controller = test::titleController(fixture);
  // While a world is locked this holds the stars it needs. With 18 needed and 10 held, the page
  // has to show 18 - 10 = 8.
  EXPECT_EQ(controller.destinationUnlocked, 18);
  for (const char* text : {"???", "Get more stars#to unlock#this destination", "8"})
    EXPECT_TRUE(test::drewText(fixture, text)) << text;
  EXPECT_FALSE(test::drewText(fixture, "World 2"));
  // Neither count can be negative, so a sum of 0 means that no tab was drawn, open or locked.
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_level_tab") + test::imagesDrawn(fixture, "spr_locked"),
            0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_FALSE(test::tab(fixture, k).visible);
    EXPECT_EQ(test::tab(fixture, k).level, k + 1);  // the tabs keep what they showed
  }
  // Only the front layer changes: the others keep World 1's.
  EXPECT_EQ((layerImages(fixture)), (std::vector<std::string>{"bg_1", "bg_2", "bg_3", "bg_0"}));

  // The hidden tab still holds level 1, which is open, so a press that got through would leave the
  // title for the game.
  test::tapAt(fixture, test::tabCentre(0));  // where a tab stood
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);

  test::tapAt(fixture, test::kForwardArrow);  // World 3 keeps the layers as they are
  EXPECT_EQ((layerImages(fixture)), (std::vector<std::string>{"bg_1", "bg_2", "bg_3", "bg_0"}));
  // Two taps go from offset 2 through the locked World 2 to World 1, which has to put its own
  // front image back.
  test::tapAt(fixture, test::kBackwardArrow);
  test::tapAt(fixture, test::kBackwardArrow);
  EXPECT_EQ((layerImages(fixture)), (std::vector<std::string>{"bg_1", "bg_2", "bg_3", "bg_4"}));
}

TEST(PagesTest, TheStarTotalIsDrawnTurnedAtTheTopRight) {
  GameFixture fixture;
  startWithTenStars(fixture);
  const auto total = fixture.game().canvas().textCalls("10");
  // Ends the test when nothing was drawn, because back() on an empty list is undefined.
  ASSERT_FALSE(total.empty());
  EXPECT_EQ(total.back().x, 798);  // the face comes after its outline
  EXPECT_EQ(total.back().y, 436);
  EXPECT_EQ(total.back().angle, -5);
  EXPECT_EQ(total.back().font, FontId::font36);
}

TEST(PagesTest, OpenTabsShowTheirNumberAndTheStarsAsLastShown) {
  GameFixture fixture;
  startWithTenStars(fixture);
  // The five open and three locked tabs make up the eight of the page. The ten stars are those of
  // levels 1 to 4, so level 5 adds none.
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_level_tab"), 5);  // levels 1 to 5
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_locked"), 3);
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_star"), 10);
  const auto number = fixture.game().canvas().textCalls("3");
  ASSERT_FALSE(number.empty());
  // Level 3 is tab 2: an even index puts it in the column at 297, and 2 / 2 = 1 puts it one row of
  // 186 below 597, at 783.
  EXPECT_EQ(number.back().x, 297 + 77);  // level 3: left column, second row
  EXPECT_EQ(number.back().y, 783 + 70);
  EXPECT_FALSE(test::drewText(fixture, "6"));
}

// A level starts on the release of a press that began on its tab; the
// press alone starts nothing.
TEST(PagesTest, ATapOnAnOpenTabStartsItsLevelOnTheRelease) {
  GameFixture fixture;
  startWithTenStars(fixture);
  HeadlessGame& game = fixture.game();
  const test::Point level5 = test::tabCentre(4);
  game.press(level5.x, level5.y);
  game.run(10);
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
  game.move(level5.x + 30, level5.y + 20);  // a finger wobbles: still a tap
  game.release(level5.x + 30, level5.y + 20);
  game.step();
  EXPECT_EQ(fixture.screen().name(), kRoomMainGame);
  EXPECT_EQ(fixture.state().levelNum, 5);
  EXPECT_EQ(game.audio().count("menu_click"), 1);
  EXPECT_NE(fixture.dir()
                .read("analytics.jsonl")
                .find(R"("category":"Levels","action":"Level 5 played","label":null,"value":null)"),
            std::string::npos);
}

// A press that began elsewhere and is released on a tab is no tap on it.
TEST(PagesTest, AReleaseOnATabWhosePressBeganElsewhereStartsNothing) {
  GameFixture fixture;
  startWithTenStars(fixture);
  HeadlessGame& game = fixture.game();
  game.press(760, 1450);
  game.step();
  game.move(test::tabCentre(0).x, test::tabCentre(0).y);
  game.release(test::tabCentre(0).x, test::tabCentre(0).y);
  game.run(2);
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

// Swipes turn the page, from wherever they begin (an open tab too), and go
// no farther than the first and the last world; short or upright strokes
// do not turn it.
TEST(PagesTest, SwipesTurnThePageAndNeverStartALevel) {
  GameFixture fixture;
  startWithTenStars(fixture);
  HeadlessGame& game = fixture.game();
  const ControllerIntro& controller = test::titleController(fixture);
  auto swipe = [&](test::Point from, double dx, double dy) {
    game.press(from.x, from.y);
    game.step();
    for (int i = 1; i <= 4; ++i) {
      game.move(from.x + dx * i / 4, from.y + dy * i / 4);
      game.step();
    }
    game.release(from.x + dx, from.y + dy);
    game.run(2);
  };
  struct Case {
    test::Point from;
    double dx, dy;
    int page;
  };
  const Case cases[] = {
      {test::tabCentre(0), 300, 0, 0},    // right on the first world: nowhere to go
      {test::tabCentre(1), -300, 30, 1},  // left from an open tab: the next world
      {{480, 800}, -60, 0, 1},            // too short
      {{480, 800}, -90, -300, 1},         // upright
      {{480, 1400}, -400, 0, 2},         {{700, 900}, 320, 0, 1},
      {{130, 964}, 400, 0, 0},  // ending on the arrow turns the page once
  };
  for (const Case& c : cases) {
    swipe(c.from, c.dx, c.dy);
    EXPECT_EQ(fixture.screen().name(), kRoomIntro);
    EXPECT_EQ(controller.levelOffset, c.page) << c.from.x << "," << c.from.y << " by " << c.dx;
  }
  EXPECT_EQ(game.audio().count("menu_click"), 4);
}

// A locked tab shakes and says which level to win; it starts nothing.
TEST(PagesTest, ATapOnALockedTabSaysWhichLevelToWinFirst) {
  GameFixture fixture;
  startWithTenStars(fixture);
  HeadlessGame& game = fixture.game();
  const LevelTab& level7 = test::tab(fixture, 6);
  test::tapAt(fixture, test::tabCentre(6));
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
  EXPECT_EQ(level7.refusal, LevelTab::kRefusalFrames - 1);
  game.step();
  EXPECT_TRUE(test::drewText(fixture, "Win level 5 first"));
  const auto& calls = game.canvas().calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
    return call.sprite != nullptr && call.sprite->name == "spr_locked" && call.y == level7.y &&
           call.x != level7.x;
  })) << "the locked tab shakes";
  game.run(LevelTab::kRefusalFrames);
  EXPECT_FALSE(test::drewText(fixture, "Win level 5 first"));
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

TEST(PagesTest, ALevelOpenedButNotYetShownStartsWhenPressed) {
  GameFixture fixture;
  startWithTenStars(fixture);
  test::recordWin(fixture, 5, 0);
  test::revisitTitle(fixture);
  fixture.game().step();
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_locked"), 3);  // level 6 still drawn locked
  test::tapAt(fixture, test::tabCentre(5));
  EXPECT_EQ(fixture.screen().name(), kRoomMainGame);
  EXPECT_EQ(fixture.state().levelNum, 6);
}

TEST(PagesTest, TheBackgroundDriftsToEightyAndBackInFourHundredFramesEach) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  const ControllerIntro& controller = test::titleController(fixture);
  auto& layers = fixture.screen().backgrounds();
  // The drift is 0.2 a frame, so 100 frames give 20. The layers move against it at 0, 1, 1.75 and
  // 3 times that distance, which makes 0, -20, -35 and -60.
  fixture.game().run(100);
  EXPECT_NEAR(controller.bgx, 20, 1e-9);
  EXPECT_EQ(layers[0].xoffset, 0);
  EXPECT_NEAR(layers[1].xoffset, -20, 1e-9);
  EXPECT_NEAR(layers[2].xoffset, -35, 1e-9);
  EXPECT_NEAR(layers[3].xoffset, -60, 1e-9);
  fixture.game().run(300);
  // Frame 400 in all: 400 * 0.2 = 80, where the direction turns. Both ends are compared exactly,
  // so no rounding error from the repeated steps may be left there.
  EXPECT_EQ(controller.bgx, 80);
  EXPECT_NEAR(controller.bgdir, -0.2, 1e-12);
  fixture.game().run(400);
  EXPECT_EQ(controller.bgx, 0);
  EXPECT_GT(controller.bgdir, 0);
}

TEST(PagesTest, HoldingTheEditorButtonOpensTheEditor) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  fixture.game().step();
  const auto label = fixture.game().canvas().textCalls("editor");
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label.back().x, (30 + 270) / 2);
  EXPECT_EQ(label.back().y, (1444 + 1564) / 2 - 4);
  fixture.game().press(test::kEditorButton.x, test::kEditorButton.y);
  fixture.game().step();
  EXPECT_EQ(fixture.screen().name(), kRoomEditor);
}

TEST(PagesTest, TheTitleMusicPlaysWhileTheTitleIsUpAndStopsWithIt) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  auto& audio = fixture.game().audio();
  ASSERT_EQ(audio.count("music_2"), 1);
  const SoundHandle music = fixture.state().music;
  EXPECT_TRUE(audio.exists(music));
  test::tapAt(fixture, test::tabCentre(0));
  ASSERT_EQ(fixture.screen().name(), kRoomMainGame);
  EXPECT_FALSE(audio.exists(music));
}

}  // namespace
}  // namespace bf
