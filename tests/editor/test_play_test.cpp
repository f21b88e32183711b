// Test-playing the editor's layout: the real play screen, then back to the
// editor as it was left, with nothing recorded.
#include <gtest/gtest.h>

#include "editor/button_test.hpp"
#include "editor/button_undo.hpp"
#include "play/brick.hpp"
#include "play/level_end.hpp"
#include "play/pause_panel.hpp"
#include "shell/screens.hpp"
#include "tests/editor/editor_scene.hpp"

namespace bf {
namespace {

using test::EditorScene;

TEST(EditorTestPlay, PlaysTheLayoutAndLeavingReturnsToTheEditorAsItWas) {
  EditorScene scene;
  scene.put(400, 646, 0, kRed);
  scene.save("2");
  scene.tap(405, 450);
  scene.put(200, 846, 2, kWhite, BrickEffect::Hidden);
  scene.game().step();
  const std::string layout = scene.control().layoutText();

  scene.tapButton(ButtonTest::kKind);
  scene.game().step();
  ASSERT_EQ(scene.screen().name(), kRoomMainGame);
  std::vector<std::pair<double, double>> played;
  for (const Brick* b : scene.screen().all<Brick>()) played.push_back({b->x, b->y});
  EXPECT_EQ(played, (std::vector<std::pair<double, double>>{{400, 646}, {400, 446}, {200, 846}}));
  EXPECT_EQ(scene.state().brickCount, 2);

  test::leaveLevel(scene.game());  // through the pause panel
  scene.game().run(1);
  ASSERT_EQ(scene.screen().name(), kRoomEditor);
  EXPECT_EQ(scene.control().layoutText(), layout);
  EXPECT_TRUE(scene.control().unsaved());
  EXPECT_EQ(scene.control().openLevel, 2);
  EXPECT_TRUE(scene.drew("Lvl 2"));
  scene.tapButton(ButtonUndo::kKind);
  EXPECT_EQ(scene.bricks().size(), 2u) << "the history came back too";
}

// Won or lost, a test goes back to the editor; the campaign's progress,
// stars and scores stay as they were, on disk too.
TEST(EditorTestPlay, TheEndOfATestRecordsNothing) {
  EditorScene scene;
  scene.put(440, 846, 0, kRed);
  const std::string settingsBefore = scene.fixture.dir().read("data002");
  const StarsDocument starsBefore = scene.state().progress.stars;
  const double reachedBefore = scene.state().progress.levelReached;
  scene.tapButton(ButtonTest::kKind);
  scene.game().step();
  ASSERT_EQ(scene.screen().name(), kRoomMainGame);
  scene.game().setAutoplay(true);
  bool won = false;
  int frame = 0;
  for (; frame < 30000 && scene.screen().name() == kRoomMainGame; ++frame) {
    won = won || scene.screen().exists<GameWon>();
    scene.game().step();
  }
  scene.game().step();
  EXPECT_TRUE(won) << "the bot breaks a lone brick";
  EXPECT_GT(frame, 120) << "played, not won as built";
  ASSERT_EQ(scene.screen().name(), kRoomEditor);
  EXPECT_EQ(scene.bricks().size(), 1u);
  EXPECT_EQ(scene.state().progress.levelReached, reachedBefore);
  EXPECT_EQ(scene.state().progress.stars, starsBefore);
  EXPECT_EQ(scene.fixture.dir().read("data002"), settingsBefore);
  EXPECT_FALSE(scene.fixture.dir().exists("my-levels.json"));
}

TEST(EditorTestPlay, AnEmptyGridIsNotPlayed) {
  EditorScene scene;
  scene.tapButton(ButtonTest::kKind);
  scene.game().step();
  EXPECT_EQ(scene.screen().name(), kRoomEditor);
  EXPECT_TRUE(scene.drew("Nothing to test: the grid is empty"));
}

// Once the ball is served the back key pauses, as in any level; the pause
// panel's way out leads back to the editor.
TEST(EditorTestPlay, ThePausePanelOfATestLeadsBackToTheEditor) {
  EditorScene scene;
  scene.put(400, 646, 0, kRed);
  scene.put(200, 446, 0, kRed);
  const std::string layout = scene.control().layoutText();
  scene.tapButton(ButtonTest::kKind);
  scene.game().step();
  ASSERT_EQ(scene.screen().name(), kRoomMainGame);
  scene.tap(480, 1400);  // the release serves
  scene.game().run(30);
  scene.game().key("back");
  scene.game().run(2);
  ASSERT_TRUE(scene.screen().exists<PausePanel>());
  EXPECT_TRUE(scene.drew("editor"));
  const Rect out = PausePanel::button(PausePanel::Action::Levels).box;
  scene.tap((out.left + out.right) / 2, (out.top + out.bottom) / 2);
  scene.game().step();
  ASSERT_EQ(scene.screen().name(), kRoomEditor);
  EXPECT_EQ(scene.control().layoutText(), layout);
}

}  // namespace
}  // namespace bf
