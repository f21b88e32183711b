// My levels: listed from the title by number with their own stars and best
// scores, played with no stars needed, and kept apart from the campaign.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "levelselect/goto_editor.hpp"
#include "levelselect/goto_my_levels.hpp"
#include "levelselect/my_level_row.hpp"
#include "levelselect/my_levels_button.hpp"
#include "levelselect/my_levels_control.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/level_end.hpp"
#include "shell/screens.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

const char* const kOneBrick = "{\"bricks\":[440,846,0,255,\"\"]}";

void openMyLevels(GameFixture& fixture) {
  fixture.startAt(kRoomIntro);
  test::tapAt(fixture, test::kMyLevelsButton);
  fixture.game().step();
  ASSERT_EQ(fixture.screen().name(), kRoomMyLevels);
}

struct Row {
  int level;
  double stars;
  Score best;
  bool operator==(const Row&) const = default;
};

std::vector<Row> shownRows(GameFixture& fixture) {
  std::vector<Row> rows;
  for (const MyLevelRow* r : fixture.screen().all<MyLevelRow>())
    if (r->visible) rows.push_back({r->level, r->stars, r->best});
  return rows;
}

void tapButton(GameFixture& fixture, int turn) {
  for (const MyLevelsButton* b : fixture.screen().all<MyLevelsButton>()) {
    if (b->turn != turn) continue;
    const Rect box = b->box();
    fixture.game().tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return;
  }
}

TEST(MyLevels, ListedByNumberAPageAtATimeWithTheirOwnResults) {
  GameFixture fixture;
  for (int level : {12, 3, 20, 21, 22, 23, 24, 25, 26, 9999})
    fixture.dir().write("my-level-" + std::to_string(level) + ".dat", kOneBrick);
  fixture.dir().write("my-levels.json",
                      "{\"3\":{\"stars\":2,\"score\":1234},\"12\":{\"stars\":9,\"score\":-5}}");
  openMyLevels(fixture);
  const std::vector<Row> first{{3, 2, 1234}, {12, 3, 0}, {20, 0, 0}, {21, 0, 0},
                               {22, 0, 0},   {23, 0, 0}, {24, 0, 0}, {25, 0, 0}};
  EXPECT_EQ(shownRows(fixture), first);
  EXPECT_TRUE(test::drewText(fixture, "Page 1 of 2"));
  tapButton(fixture, +1);
  EXPECT_EQ(shownRows(fixture), (std::vector<Row>{{26, 0, 0}, {9999, 0, 0}}));
  tapButton(fixture, +1);
  EXPECT_TRUE(test::drewText(fixture, "Page 2 of 2"));
  tapButton(fixture, -1);
  EXPECT_EQ(shownRows(fixture), first);
  tapButton(fixture, 0);
  fixture.game().step();
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

TEST(MyLevels, WithNoneTheScreenSaysHowToMakeOneAndBackLeaves) {
  GameFixture fixture;
  openMyLevels(fixture);
  EXPECT_TRUE(shownRows(fixture).empty());
  EXPECT_TRUE(test::drewText(fixture, "No levels yet: make one in the editor and save it"));
  fixture.game().key("back");
  fixture.game().run(2);
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

// A tap plays the level whatever the campaign's progress; a win keeps the
// best stars and score with My levels and leaves the campaign's progress,
// stars and scores as they were.
TEST(MyLevels, AWinIsKeptApartFromTheCampaign) {
  GameFixture fixture;
  fixture.dir().write("my-level-7.dat", kOneBrick);
  fixture.dir().write("my-levels.json", "{\"7\":{\"stars\":0,\"score\":5}}");
  openMyLevels(fixture);
  const StarsDocument stars = fixture.state().progress.stars;
  const std::string settings = fixture.dir().read("data002");
  const MyLevelRow& row = *fixture.screen().first<MyLevelRow>();
  fixture.game().tap(row.x + 100, row.y + 60);
  fixture.game().step();
  ASSERT_EQ(fixture.screen().name(), kRoomMainGame);
  EXPECT_EQ(fixture.state().levelNum, 7);
  EXPECT_EQ(fixture.screen().all<Brick>().size(), 1u);
  EXPECT_EQ(fixture.screen().first<ControllerGame>()->record().highscore, 5) << "its own best";

  fixture.game().setAutoplay(true);
  bool won = false;
  for (int i = 0; i < 30000 && fixture.screen().name() == kRoomMainGame; ++i) {
    won = won || fixture.screen().exists<GameWon>();
    fixture.game().step();
  }
  fixture.game().step();
  ASSERT_TRUE(won);
  EXPECT_EQ(fixture.screen().name(), kRoomMyLevels);
  const auto results = nlohmann::json::parse(fixture.dir().read("my-levels.json"));
  EXPECT_GT(results["7"]["score"].get<double>(), 5);
  EXPECT_EQ(fixture.state().progress.stars, stars);
  EXPECT_EQ(fixture.state().progress.levelReached, 1);
  EXPECT_EQ(fixture.dir().read("data002"), settings);
  ASSERT_EQ(shownRows(fixture).size(), 1u);
  EXPECT_EQ(shownRows(fixture)[0].best, results["7"]["score"].get<double>());
}

// On a phone 390 CSS pixels wide, the buttons that lead to and through My
// levels are targets of 44 pixels each way; the rows are larger still.
TEST(MyLevels, OnATouchScreenItsButtonsAreFingersTargets) {
  GameFixture fixture;
  fixture.options.device = DeviceKind::Android;
  fixture.dir().write("my-level-1.dat", kOneBrick);
  fixture.startAt(kRoomIntro);
  constexpr double kCssPixels = 390.0 / 960.0;
  auto check = [&](const Entity& e) {
    SCOPED_TRACE(e.kind().name);
    EXPECT_GE(e.box().width() * kCssPixels, 44);
    EXPECT_GE(e.box().height() * kCssPixels, 44);
  };
  check(*fixture.screen().first(GotoMyLevels::kKind));
  check(*fixture.screen().first(GotoEditor::kKind));
  test::tapAt(fixture, {300, 1480});  // the my levels button, above its picture
  fixture.game().step();
  ASSERT_EQ(fixture.screen().name(), kRoomMyLevels);
  for (const Entity* e : fixture.screen().all(BaseLabel::kKind)) check(*e);
  check(*fixture.screen().first<MyLevelRow>());
}

}  // namespace
}  // namespace bf
