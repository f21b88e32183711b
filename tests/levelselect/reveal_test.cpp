// The title's playback of new progress, frame by frame: the four shapes of
// the reveal (nothing new; stars; stars and a level; stars, a level and a
// world), and the cases around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shell/screens.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;
using test::Progress;
using Timeline = std::vector<std::pair<long, std::string>>;

constexpr std::array<const char*, 6> kSteps{"star step",     "new-level step", "unlock step",
                                            "unlock finish", "return step",    "save step"};

// Runs the visit frame by frame and notes, for each frame, the reveal steps
// that ran in it and what they left behind: sounds, rings, saves and the
// last-shown copies of the progress.
Timeline recordVisit(GameFixture& fixture, long frames) {
  Timeline out;
  HeadlessGame& game = fixture.game();
  GameState& state = fixture.state();
  for (long i = 0; i < frames; ++i) {
    const ControllerIntro& controller = test::titleController(fixture);
    std::array<bool, kSteps.size()> due{};
    for (std::size_t t = 0; t < kSteps.size(); ++t) due[t] = controller.frameTimer(int(t)) == 1;
    const auto lastStars = state.title.lastStars;
    const auto lastLevelReached = state.title.lastLevelReached;
    const auto lastStarsCount = state.title.lastStarsCount;
    const std::size_t sounds = game.audio().calls().size();
    const int rings = fixture.screen().effectSystem(EffectLayer::Above).liveCount();
    std::filesystem::remove(fixture.dir().file("data002"));

    game.step();
    const long frame = fixture.screen().frame();
    auto note = [&](const std::string& what) { out.emplace_back(frame, what); };
    for (std::size_t t = 0; t < kSteps.size(); ++t)
      if (due[t]) note(kSteps[t]);
    int heavy = 0;
    for (std::size_t c = sounds; c < game.audio().calls().size(); ++c) {
      const std::string& name = game.audio().calls()[c].name;
      if (name == "hit_heavy") ++heavy;
      if (name == "star_sfx") note("star_sfx");
    }
    if (heavy == 1) note("hit_heavy");
    if (heavy > 1) note("hit_heavy x" + std::to_string(heavy));
    if (fixture.screen().effectSystem(EffectLayer::Above).liveCount() > rings) note("ring");
    if (fixture.dir().exists("data002")) note("saved");
    if (state.title.lastStars != lastStars) note("lastStars");
    if (state.title.lastLevelReached != lastLevelReached) note("lastLevelReached");
    if (state.title.lastStarsCount != lastStarsCount) note("lastStarsCount");
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What the title must show, by the reveal's timetable: k new stars on one
// level, then maybe a newly opened level (whose tab pops unless it is past
// the last level) and maybe a newly unlocked world.
Timeline expectedVisit(int k, bool newLevel, bool world) {
  Timeline out;
  auto at = [&](long frame, const std::string& what) { out.emplace_back(frame, what); };
  const long stars = 30L * k;
  for (int i = 0; i < k; ++i) {
    at(1 + 30 * i, "star step");
    at(1 + 30 * i, "star_sfx");
    at(1 + 30 * i + 25, "ring");  // the star settles on its 26th frame
  }
  at(1 + stars, "star step");
  if (k > 0) at(1 + stars, "lastStars");
  at(16 + stars, "new-level step");
  long unlock = 31 + stars;
  if (newLevel) {
    at(16 + stars, "lastLevelReached");
    at(41 + stars, "hit_heavy");
    at(46 + stars, "new-level step");
    unlock = 61 + stars;
  }
  at(unlock, "unlock step");
  long save = unlock + 1;
  if (world) {
    at(unlock + 60, "unlock finish");
    at(unlock + 60, "lastStarsCount");
    at(unlock + 85, "hit_heavy x8");
    at(unlock + 180, "return step");
    at(unlock + 181, "star step");
    at(unlock + 181, "save step");
    at(unlock + 181, "saved");
    at(unlock + 196, "new-level step");
    at(unlock + 211, "unlock step");
    save = unlock + 212;
  }
  at(save, "save step");
  at(save, "saved");
  std::sort(out.begin(), out.end());
  return out;
}

constexpr int kFirstVisit = -1;  // the visit at start-up itself
constexpr int kLost = 0;         // away and back with nothing won

struct RevealCase {
  const char* name;
  Progress before;
  int wonLevel;  // won while away from the title, or kFirstVisit, kLost
  double wonStars;
  int newStars;
  bool newLevel, world;
};

void PrintTo(const RevealCase& c, std::ostream* os) {
  *os << c.name;
}

class RevealTimeline : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealTimeline, StepsFollowTheTimetableFrameForFrame) {
  const RevealCase& c = GetParam();
  GameFixture fixture;
  test::writeProgress(fixture.dir(), c.before);
  fixture.startAt(kRoomIntro);
  if (c.wonLevel != kFirstVisit) {
    test::finishReveal(fixture);
    if (c.wonLevel != kLost) test::recordWin(fixture, c.wonLevel, c.wonStars);
    test::revisitTitle(fixture);
  }
  ASSERT_EQ(fixture.screen().frame(), 0);
  EXPECT_EQ(recordVisit(fixture, 400), expectedVisit(c.newStars, c.newLevel, c.world));
  EXPECT_EQ(fixture.state().title.lastStars, fixture.state().progress.stars);
  EXPECT_EQ(fixture.state().title.lastLevelReached, fixture.state().progress.levelReached);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Title, RevealTimeline, ::testing::Values(
    // The first visit of a run plays nothing back, saved stars or not.
    RevealCase{"FirstVisitWithSavedStars", {{3, 2, 1}, 4}, kFirstVisit, 0, 0, false, false},
    RevealCase{"LevelLost", {{3, 2}, 3}, kLost, 0, 0, false, false},
    RevealCase{"OneStarImprovedToThree", {{1, 2}, 3}, 1, 3, 2, false, false},
    RevealCase{"Level5WonWithThreeStars", {{3, 3, 3, 3}, 5}, 5, 3, 3, true, false},
    RevealCase{"LevelWonWithoutStars", {{2, 2}, 3}, 3, 0, 0, true, false},
    RevealCase{"SeventeenToNineteenOpensWorld2", {{3, 3, 3, 3, 3, 2, 0}, 8}, 8, 2, 2, true, true},
    // A threshold crossed by improving an old level, with no level opened.
    RevealCase{"OldLevelImprovedOpensWorld2", {{3, 3, 3, 3, 3, 1, 1, 0}, 9}, 8, 3, 3, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RevealTest, FirstRunWithNoFilesCountsTheVisitAndSavesBothFilesAtOnce) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  const GameState& state = fixture.state();
  EXPECT_EQ(state.progress.levelReached, 1);
  EXPECT_EQ(state.progress.starsCount, 0);
  EXPECT_EQ(state.progress.rateMeCount, 1);
  EXPECT_EQ(state.title.lastStars, state.progress.stars);
  EXPECT_EQ(state.title.lastLevelReached, 1);
  const std::string settings = fixture.dir().read("data002");
  for (const char* key : {"level = 1", "starcount = 0", "ratecount = 1"})
    EXPECT_NE(settings.find(key), std::string::npos) << key;
  EXPECT_EQ(fixture.dir().read("stars"), state.progress.stars.encode());
  EXPECT_EQ(recordVisit(fixture, 100), expectedVisit(0, false, false));
}

TEST(RevealTest, ImprovingOneStarToThreePopsOnlyTheSecondAndThird) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{1, 2}, 3});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 1, 3);
  test::revisitTitle(fixture);
  LevelTab& level1 = test::tab(fixture, 0);
  EXPECT_EQ(level1.stars, 1);  // as last shown
  EXPECT_EQ(test::titleController(fixture).levelCurrStars, 1);
  EXPECT_EQ(fixture.state().progress.starsCount, 5);  // the total is already the new one
  fixture.game().step();
  EXPECT_EQ(level1.stars, 2);
  EXPECT_EQ(level1.scales[0], 1);
  EXPECT_DOUBLE_EQ(level1.scales[1], 1.99);  // popped, and shrunk once
  fixture.game().run(30);
  EXPECT_EQ(level1.stars, 3);
  EXPECT_DOUBLE_EQ(level1.scales[2], 1.99);
  EXPECT_EQ(level1.scales[1], 1);
  EXPECT_EQ(fixture.game().audio().count("star_sfx"), 2);
}

// Levels 1 and 2 won one after the other ("next"), the title not shown
// between: the stars of both pop, level 1's then level 2's, then level 3
// opens.
TEST(RevealTest, TwoLevelsWonInARowPopTheStarsOfBoth) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 1, 2);
  test::recordWin(fixture, 2, 3);
  test::revisitTitle(fixture);
  LevelTab& level1 = test::tab(fixture, 0);
  LevelTab& level2 = test::tab(fixture, 1);
  fixture.game().run(31);
  EXPECT_EQ(level1.stars, 2);
  EXPECT_EQ(level2.stars, 0);
  fixture.game().run(30 * 3);
  EXPECT_EQ(level2.stars, 3);
  EXPECT_EQ(fixture.game().audio().count("star_sfx"), 5);
  test::finishReveal(fixture);
  EXPECT_EQ(fixture.state().title.lastStars, fixture.state().progress.stars);
  EXPECT_EQ(fixture.state().title.lastLevelReached, 3);
}

TEST(RevealTest, Level5WonShowsLevel6LockedUntilItsTabPopsOpen) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{3, 3, 3, 3}, 5});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 5, 3);
  test::revisitTitle(fixture);
  LevelTab& level5 = test::tab(fixture, 4);
  LevelTab& level6 = test::tab(fixture, 5);
  EXPECT_EQ(level5.stars, 0);
  fixture.game().run(105);
  EXPECT_EQ(level5.stars, 3);
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_locked"), 3);  // levels 6, 7 and 8
  EXPECT_EQ(level6.depth, LevelTab::kDepth);
  fixture.game().step();  // frame 106: the new level pops
  EXPECT_EQ(test::imagesDrawn(fixture, "spr_locked"), 2);
  EXPECT_EQ(level6.depth, LevelTab::kPoppedDepth);
  EXPECT_DOUBLE_EQ(level6.scale, 1.99);
  EXPECT_FALSE(test::drewText(fixture, "6"));  // no number while enlarged
  fixture.game().run(25);
  EXPECT_EQ(level6.scale, 1);
  EXPECT_TRUE(test::drewText(fixture, "6"));
  EXPECT_EQ(fixture.game().audio().count("hit_heavy"), 1);
}

TEST(RevealTest, CrossingEighteenStarsShowsWorld2LockedThenOpensItWithAllTabsPopping) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{3, 3, 3, 3, 3, 2, 0}, 8});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 8, 2);
  test::revisitTitle(fixture);
  ControllerIntro& controller = test::titleController(fixture);
  EXPECT_EQ(fixture.state().progress.starsCount, 19);
  EXPECT_EQ(fixture.state().title.lastStarsCount, 17);
  fixture.game().step();
  EXPECT_TRUE(test::drewText(fixture, "19"));  // the star total is the new one at once
  fixture.game().run(120);                     // to frame 121: the world, locked
  EXPECT_EQ(controller.levelOffset, 1);
  EXPECT_EQ(controller.destinationUnlocked, 18);
  EXPECT_TRUE(test::drewText(fixture, "???"));
  EXPECT_TRUE(test::drewText(fixture, "0"));  // no stars left to find
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(test::tab(fixture, k).visible);
  fixture.game().run(59);
  EXPECT_EQ(controller.destinationUnlocked, 18);
  fixture.game().step();  // frame 181: it opens
  EXPECT_EQ(controller.destinationUnlocked, 0);
  EXPECT_TRUE(test::drewText(fixture, "World 2"));
  for (int k = 0; k < 8; ++k) {
    EXPECT_TRUE(test::tab(fixture, k).visible);
    EXPECT_EQ(test::tab(fixture, k).level, 9 + k);
    EXPECT_DOUBLE_EQ(test::tab(fixture, k).scale, 1.99);
  }
  fixture.game().run(120);  // frame 301: back to the page of the highest open level
  EXPECT_EQ(controller.levelOffset, 1);
  EXPECT_EQ(fixture.state().title.lastStarsCount, 19);
}

TEST(RevealTest, AfterOpeningAWorldThePageReturnsToTheWorldOfTheHighestOpenLevel) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{3, 3, 3, 3, 3, 2}, 7});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 6, 3);  // 18 stars; level 7 stays the highest open
  test::revisitTitle(fixture);
  ControllerIntro& controller = test::titleController(fixture);
  fixture.game().run(61);  // the star, then World 2 shown locked
  EXPECT_EQ(controller.levelOffset, 1);
  EXPECT_EQ(controller.destinationUnlocked, 18);
  fixture.game().run(60);
  EXPECT_EQ(controller.destinationUnlocked, 0);
  fixture.game().run(119);
  EXPECT_EQ(controller.levelOffset, 1);
  fixture.game().step();  // frame 241
  EXPECT_EQ(controller.levelOffset, 0);
  EXPECT_TRUE(test::drewText(fixture, "World 1"));
}

TEST(RevealTest, WinningLevel8WithTooFewStarsEndsOnTheLockedWorld2) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{1, 1, 1, 1, 1, 1, 1}, 8});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 8, 1);
  test::revisitTitle(fixture);
  EXPECT_EQ(recordVisit(fixture, 200), expectedVisit(1, true, false));
  ControllerIntro& controller = test::titleController(fixture);
  EXPECT_EQ(controller.levelOffset, 1);
  EXPECT_EQ(controller.destinationUnlocked, 18);
  fixture.game().step();
  EXPECT_TRUE(test::drewText(fixture, "10"));  // 18 needed, 8 held
}

TEST(RevealTest, WinningTheLastLevelShowsWorld8WithoutAPop) {
  GameFixture fixture;
  std::vector<double> stars(63, 2);  // 126: World 8 is open
  test::writeProgress(fixture.dir(), {stars, 64});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 64, 3);
  test::revisitTitle(fixture);
  EXPECT_EQ(fixture.state().progress.levelReached, 65);
  ControllerIntro& controller = test::titleController(fixture);
  EXPECT_EQ(controller.levelOffset, 7);
  fixture.game().run(200);
  EXPECT_EQ(controller.levelOffset, 7);
  EXPECT_EQ(fixture.state().title.lastLevelReached, 65);
  EXPECT_EQ(test::tab(fixture, 7).stars, 3);
  EXPECT_EQ(fixture.game().audio().count("hit_heavy"), 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(test::tab(fixture, k).scale, 1);
  EXPECT_NE(fixture.dir().read("data002").find("level = 65"), std::string::npos);
}

TEST(RevealTest, LeavingDuringTheStarsPlaysTheRestBackAtTheNextVisit) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{0}, 1});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
  test::recordWin(fixture, 1, 3);
  test::revisitTitle(fixture);
  fixture.game().run(2);  // one star shown, then away
  EXPECT_EQ(fixture.state().title.lastLevelReached, 1);
  test::revisitTitle(fixture);
  EXPECT_EQ(test::tab(fixture, 0).stars, 0);
  EXPECT_EQ(recordVisit(fixture, 200), expectedVisit(3, true, false));
}

}  // namespace
}  // namespace bf
