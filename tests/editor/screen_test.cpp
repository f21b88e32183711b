// The editor's screen: how it is entered and left, and its layout.
#include <gtest/gtest.h>

#include "editor/base_label.hpp"
#include "editor/goto_game.hpp"
#include "editor/shift_button.hpp"
#include "shell/screens.hpp"
#include "tests/editor/editor_scene.hpp"

namespace bf {
namespace {

using test::EditorScene;
using test::GameFixture;

TEST(EditorScreen, TheTitlesEditorButtonOpensAFreshEditor) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  fixture.state().levelNum = 12;
  fixture.state().brickIndex = 5;
  fixture.game().tap(120, 1528);  // the title's "editor" button
  ASSERT_EQ(fixture.screen().name(), kRoomEditor);
  EXPECT_EQ(fixture.state().levelNum, 1);
  EXPECT_EQ(fixture.state().brickIndex, 0);
  EXPECT_EQ(fixture.state().dragging, 0);

  const auto cells = fixture.screen().all<EditorSelect>();
  ASSERT_EQ(cells.size(), 13u);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(cells[i]->index, i);
    EXPECT_EQ(cells[i]->x, 90 + 100 * (i < 8 ? i : i - 8));
    EXPECT_EQ(cells[i]->y, i < 8 ? 1346 : 1396);
    EXPECT_EQ(cells[i]->selected, i == 0 ? 1 : 0);
  }
  const auto sliders = fixture.screen().all<Slider>();
  ASSERT_EQ(sliders.size(), 3u);
  const char* labels[] = {"Red", "Green", "Blue"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sliders[i]->label, labels[i]);
    EXPECT_EQ(sliders[i]->y, 1476 + 40 * i);
    EXPECT_EQ(sliders[i]->value, 255);
  }
  EXPECT_TRUE(fixture.screen().all<EditorBrick>().empty());
}

TEST(EditorScreen, ThePlayButtonLeavesForTheTitleWhateverLevelWasLoaded) {
  EditorScene scene;
  scene.tap(405, 450);
  scene.save("9999");
  EXPECT_EQ(scene.state().levelNum, 9999);
  scene.tapButton(GotoGame::kKind);
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
  scene.game().run(60);
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
}

TEST(EditorScreen, ButtonsPaletteAndSlidersStandApartInsideTheScreen) {
  EditorScene scene;
  std::vector<const Entity*> targets;
  for (const Entity* e : scene.screen().all(BaseLabel::kKind)) targets.push_back(e);
  for (const Entity* e : scene.screen().all(ShiftButton::kKind)) targets.push_back(e);
  for (const Entity* e : scene.screen().all(EditorSelect::kKind)) targets.push_back(e);
  const std::size_t knobsFrom = targets.size();
  for (const Entity* e : scene.screen().all(Slider::kKind)) targets.push_back(e);
  // The field, with the knobs at both ends of their tracks.
  const Rect field{80, 246, 880, 1246};
  ASSERT_EQ(targets.size(), 3u + 4u + 13u + 3u);
  for (double value : {0.0, 255.0}) {
    for (int i = 0; i < 3; ++i) {
      scene.slider(i).value = value;
      scene.slider(i).placeKnob();
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Rect a = targets[i]->box();
      SCOPED_TRACE(targets[i]->kind().name);
      EXPECT_GE(a.left, 0);
      EXPECT_GE(a.top, 0);
      EXPECT_LE(a.right, 960);
      EXPECT_LE(a.bottom, 1600);
      EXPECT_FALSE(a.overlaps(field));
      EXPECT_GE(a.width(), 32);
      EXPECT_GE(a.height(), 40);
      // Knobs of neighbouring sliders are 48 pixels tall, 40 apart: only
      // they may touch each other.
      for (std::size_t j = i + 1; j < targets.size(); ++j) {
        if (i >= knobsFrom && j >= knobsFrom) continue;
        EXPECT_FALSE(a.overlaps(targets[j]->box())) << "and " << targets[j]->kind().name;
      }
    }
  }
}

}  // namespace
}  // namespace bf
