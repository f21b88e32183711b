// The whole loop through the real game: the title, a level played to its
// win by the bot, and the title again playing the new progress back.
#include <gtest/gtest.h>

#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

constexpr long kLevelFrames = 60L * 60 * 15;  // a quarter of an hour of play at most

TEST(TitleLoopTest, WinningLevel1OpensLevel2AndItsStarsPopOnTheTitle) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  HeadlessGame& game = fixture.game();
  test::tapAt(fixture, test::tabCentre(0));
  ASSERT_EQ(fixture.screen().name(), kRoomMainGame);
  game.setAutoplay(true);
  fixture.runUntilScreen(kRoomIntro, kLevelFrames);
  game.setAutoplay(false);
  game.audio().clear();  // what play made heard is not the title's
  ASSERT_EQ(fixture.state().progress.levelReached, 2) << "the bot did not win level 1";

  const double earned = fixture.state().progress.stars.stars[0];
  EXPECT_EQ(test::tab(fixture, 0).stars, 0);
  game.run(1 + 30 * static_cast<long>(earned) + 15);
  EXPECT_EQ(test::tab(fixture, 0).stars, earned);
  EXPECT_EQ(game.audio().count("star_sfx"), earned);
  EXPECT_EQ(fixture.state().title.lastLevelReached, 2);
  EXPECT_DOUBLE_EQ(test::tab(fixture, 1).scale, 1.99);
  game.run(100);
  EXPECT_NE(fixture.dir().read("data002").find("level = 2"), std::string::npos);
  EXPECT_EQ(fixture.dir().read("stars"), fixture.state().progress.stars.encode());

  // The progress outlives the program.
  GameFixture again(fixture.dataDir());
  again.startAt(kRoomIntro);
  EXPECT_EQ(again.state().progress.levelReached, 2);
  EXPECT_EQ(again.state().progress.starsCount, earned);
}

}  // namespace
}  // namespace bf
