// My levels: listed from the title by number as cards with a picture of
// their bricks, their own stars and best scores and "play", "edit" and
// "share" buttons; played with no stars needed, and kept apart from the
// campaign.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "editor/editor_brick.hpp"
#include "levelselect/goto_editor.hpp"
#include "levelselect/goto_my_levels.hpp"
#include "levelselect/my_level_action.hpp"
#include "levelselect/my_level_row.hpp"
#include "levelselect/my_levels_button.hpp"
#include "levelselect/my_levels_control.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/level_end.hpp"
#include "shell/screens.hpp"
#include "shell/share_code.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

// A single brick is the least a level can have, as play refuses one with none, and it keeps the
// win in the test below short.
const char* const kOneBrick = "{\"bricks\":[440,846,0,255,\"\"]}";

// Returns void because ASSERT_EQ leaves the function it stands in with a plain return. The step
// after the tap lets the change of screen take place.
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

// Hidden rows are left out, so a page that is not full gives a shorter list. The order is the one
// in which the screen holds its rows, and the tests depend on it.
std::vector<Row> shownRows(GameFixture& fixture) {
  std::vector<Row> rows;
  for (const MyLevelRow* r : fixture.screen().all<MyLevelRow>())
    if (r->visible) rows.push_back({r->level, r->stars, r->best});
  return rows;
}

// The card's button of that kind for `level`, shown.
const MyLevelAction* actionFor(GameFixture& fixture, int level, MyLevelAction::Does does) {
  for (const MyLevelAction* a : fixture.screen().all<MyLevelAction>())
    if (a->visible && a->level == level && a->does == does) return a;
  return nullptr;
}

void tapAction(GameFixture& fixture, int level, MyLevelAction::Does does) {
  const MyLevelAction* action = actionFor(fixture, level, does);
  ASSERT_NE(action, nullptr) << "no button for level " << level;
  const Rect box = action->box();
  fixture.game().tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

void swipe(GameFixture& fixture, test::Point from, test::Point to) {
  fixture.game().press(from.x, from.y);
  fixture.game().step();
  fixture.game().move((from.x + to.x) / 2, (from.y + to.y) / 2);
  fixture.game().step();
  fixture.game().release(to.x, to.y);
  fixture.game().step();
}

// A turn of +1 is the next page, -1 the previous one and 0 the way back to the title. If no button
// has that turn nothing is tapped, and the caller's next check shows it.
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
  const std::vector<Row> first{{3, 2, 1234}, {12, 3, 0}, {20, 0, 0}, {21, 0, 0}};
  EXPECT_EQ(shownRows(fixture), first);
  EXPECT_TRUE(test::drewText(fixture, "Page 1 of 3"));
  EXPECT_TRUE(test::drewText(fixture, "Best 00001234"));
  tapButton(fixture, +1);
  EXPECT_EQ(shownRows(fixture), (std::vector<Row>{{22, 0, 0}, {23, 0, 0}, {24, 0, 0}, {25, 0, 0}}));
  tapButton(fixture, +1);
  const std::vector<Row> last{{26, 0, 0}, {9999, 0, 0}};
  EXPECT_EQ(shownRows(fixture), last);
  EXPECT_EQ(actionFor(fixture, 0, MyLevelAction::Does::Play), nullptr) << "empty cards have none";
  tapButton(fixture, +1);
  EXPECT_EQ(shownRows(fixture), last);
  EXPECT_TRUE(test::drewText(fixture, "Page 3 of 3"));
  tapButton(fixture, -1);
  tapButton(fixture, -1);
  EXPECT_EQ(shownRows(fixture), first);

  // Swipes turn the pages too: up for the next, and one that starts on a
  // card's "play" and goes right, for the one before, playing nothing.
  swipe(fixture, {480, 1100}, {480, 800});
  EXPECT_EQ(shownRows(fixture)[0].level, 22);
  const Rect play = actionFor(fixture, 22, MyLevelAction::Does::Play)->box();
  swipe(fixture, {play.left + 10, play.top + 50}, {play.right - 10, play.top + 50});
  EXPECT_EQ(shownRows(fixture), first);
  fixture.game().step();
  EXPECT_EQ(fixture.screen().name(), kRoomMyLevels);
  tapButton(fixture, 0);
  fixture.game().step();
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

// "edit" opens the level in the editor, as its load would; "share" puts the
// level's share code on the clipboard and shows it; the card's picture has
// the level's bricks.
TEST(MyLevels, ACardsButtonsEditAndShareTheLevel) {
  GameFixture fixture;
  const char* const layout =
      "{\"bricks\":[80,246,0,255,\"\",400,646,1,65280,\"UD\",800,1206,3,16777215,\"\"]}";
  fixture.dir().write("my-level-4.dat", layout);
  openMyLevels(fixture);
  const MyLevelRow& card = *fixture.screen().first<MyLevelRow>();
  EXPECT_EQ(card.bricks.size(), 3u);

  tapAction(fixture, 4, MyLevelAction::Does::Share);
  const std::string code = fixture.game().prompt().clipboard;
  ASSERT_FALSE(fixture.game().prompt().defaults().empty());
  EXPECT_EQ(fixture.game().prompt().defaults().back(), code) << "shown whole";
  const ShareCodeRead read = decodeShareCode(code);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(encodeLevel(read.bricks), layout);
  EXPECT_EQ(fixture.screen().name(), kRoomMyLevels);

  tapAction(fixture, 4, MyLevelAction::Does::Edit);
  fixture.game().run(2);
  ASSERT_EQ(fixture.screen().name(), kRoomEditor);
  EXPECT_EQ(fixture.state().levelNum, 4);
  std::vector<BrickRecord> shown;
  for (const EditorBrick* b : fixture.screen().all<EditorBrick>())
    shown.push_back({b->x, b->y, b->index, static_cast<double>(b->col.rgb()), b->effect});
  EXPECT_EQ(encodeLevel(shown), layout);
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
  tapAction(fixture, 7, MyLevelAction::Does::Play);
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
// levels are targets of 44 pixels each way, and a card's buttons are drawn
// that large and at least 8 pixels apart.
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
  const std::vector<MyLevelAction*> actions = fixture.screen().all<MyLevelAction>();
  for (const MyLevelAction* a : actions) {
    check(*a);
    const Rect apart = a->box().grown(8 / kCssPixels / 2);
    for (const MyLevelAction* b : actions) {
      if (a == b) continue;
      EXPECT_FALSE(apart.overlaps(b->box().grown(8 / kCssPixels / 2)));
    }
  }
}

}  // namespace
}  // namespace bf
