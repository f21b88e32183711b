// The editor's screen: how it is entered and left, and its layout.
#include <gtest/gtest.h>

#include "editor/button_load.hpp"
#include "editor/button_save.hpp"
#include "editor/button_undo.hpp"
#include "editor/editor_l.hpp"
#include "editor/editor_r.hpp"
#include "editor/editor_select.hpp"
#include "editor/goto_game.hpp"
#include "editor/more_panel.hpp"
#include "editor/palette_tools.hpp"
#include "editor/shift_button.hpp"
#include "editor/slider.hpp"
#include "shell/screens.hpp"
#include "tests/editor/editor_scene.hpp"
#include "ui/base_label.hpp"

namespace bf {
namespace {

using test::EditorScene;
using test::GameFixture;

TEST(EditorScreen, TheTitlesEditorButtonOpensAFreshEditor) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  fixture.state().levelNum = 12;
  fixture.state().editor.brickIndex = 5;
  fixture.game().tap(120, 1528);  // the title's "editor" button
  ASSERT_EQ(fixture.screen().name(), kRoomEditor);
  EXPECT_EQ(fixture.state().levelNum, 1);
  EXPECT_EQ(fixture.state().editor.brickIndex, 0);
  EXPECT_EQ(fixture.state().editor.dragging, 0);

  const auto cells = fixture.screen().all<EditorSelect>();
  ASSERT_EQ(cells.size(), 14u);
  for (int i = 0; i < 14; ++i) {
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
  ASSERT_EQ(targets.size(), 8u + 4u + 14u + 3u);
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

// A stroke or a drag that runs onto a button leaves it alone: only a press
// that begins on a button works it. A drag used to open the save prompt and
// then follow the pointer with no button held; a stroke onto "play" left the
// editor and lost the layout.
TEST(EditorScreen, StrokesAndDragsThatRunOntoAButtonDoNotWorkIt) {
  const Kind* buttons[] = {&GotoGame::kKind, &ButtonSave::kKind, &ButtonLoad::kKind};
  for (const Kind* button : buttons) {
    SCOPED_TRACE(button->name);
    for (bool drag : {false, true}) {
      EditorScene scene;
      if (drag) scene.put(400, 646, 0, kWhite);
      const Rect b = scene.screen().first(*button)->box();
      const double bx = (b.left + b.right) / 2, by = (b.top + b.bottom) / 2;
      scene.game().prompt().queueAnswer("yes");
      scene.stroke({{405, 650}, {405, 900}, {bx, by}, {bx, by}, {bx + 1, by}});
      EXPECT_EQ(scene.screen().name(), kRoomEditor);
      EXPECT_TRUE(scene.game().prompt().captions().empty());
      EXPECT_EQ(scene.state().editor.dragging, 0);
      if (drag) {
        EXPECT_TRUE(scene.bricks().empty()) << "dropped outside the field";
      } else {
        EXPECT_EQ(scene.bricks().size(), 2u);
      }
    }
  }
}

// After a shift or a load a brick may lie under a button; a tap there works
// the button and leaves the brick alone.
TEST(EditorScreen, ABrickUnderAButtonDoesNotTakeItsTaps) {
  EditorScene scene;
  EditorBrick& under = scene.put(580, 130, 0, kWhite);  // on the left shift button
  scene.put(400, 646, 0, kWhite);
  scene.tapButton(EditorL::kKind);
  EXPECT_EQ(scene.bricks().size(), 2u);
  EXPECT_EQ(under.x, 540);
  EXPECT_EQ(scene.state().editor.dragging, 0);
}

// Back (Escape, the phone's back key) and "play" leave for the title; with
// changes not saved they ask first, and a cancel or a "no" stays.
TEST(EditorScreen, LeavingAsksFirstWhenChangesAreNotSaved) {
  struct Case {
    bool change, save;
    const char* answer;  // nullptr: cancelled
    bool asks, leaves;
  };
  const Case cases[] = {
      {false, false, nullptr, false, true}, {true, false, nullptr, true, false},
      {true, false, "no", true, false},     {true, false, "yes", true, true},
      {true, true, nullptr, false, true},
  };
  for (bool backKey : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (backKey ? "back key" : "play") << ", change " << c.change << ", save "
                   << c.save << ", answer " << (c.answer ? c.answer : "cancel"));
      EditorScene scene;
      if (c.change) scene.tap(405, 650);
      if (c.save) scene.save("3");
      const std::size_t asked = scene.game().prompt().captions().size();
      if (c.answer) scene.game().prompt().queueAnswer(c.answer);
      if (backKey) {
        scene.game().key("back");
        scene.game().step();
      } else {
        scene.tapButton(GotoGame::kKind);
      }
      scene.game().step();
      EXPECT_EQ(scene.game().prompt().captions().size() > asked, c.asks);
      EXPECT_EQ(scene.screen().name(), c.leaves ? kRoomIntro : kRoomEditor);
      if (!c.leaves) {
        EXPECT_EQ(scene.bricks().size(), 1u);
      }
    }
  }
}

// On a touch screen the row above the field and the palette are in sight
// (every one of them a finger's size: tests/touch checks it); "clear",
// "play", the arrows and the sliders wait on the "more" panel, hidden and
// deaf until it opens and working while it is up, the rest of the editor
// standing still meanwhile. "done" and the back key close it.
TEST(EditorScreen, OnATouchScreenTheMorePanelHoldsTheRest) {
  EditorScene scene("", DeviceKind::Android);
  Slider& red = scene.slider(0);
  EXPECT_FALSE(red.visible);
  scene.stroke({{red.x, red.y}, {0, red.y}});
  EXPECT_EQ(red.value, 255) << "a hidden slider does not move";

  const Rect eraser = scene.screen().all<EditorSelect>()[kToolEraser]->box();
  scene.tap(eraser.left + 4, eraser.bottom - 4);  // a corner of the tile, off the image
  EXPECT_EQ(scene.state().editor.brickIndex, kToolEraser);
  scene.chooseTool(0);
  scene.tap(405, 450);
  ASSERT_EQ(scene.bricks().size(), 1u);

  scene.tapButton(ButtonMore::kKind);
  ASSERT_TRUE(scene.screen().exists<MorePanel>());
  EXPECT_TRUE(red.visible);
  scene.tap(605, 450);
  EXPECT_EQ(scene.bricks().size(), 1u) << "the field takes nothing while the panel is up";
  const double knob = red.x;
  scene.stroke({{knob + 40, red.y + 45}, {knob - 100, red.y + 45}, {0, red.y + 45}});
  EXPECT_EQ(red.value, 0) << "dragged from the edge of its knob";
  const double brickX = scene.bricks().front()->x;
  scene.tapButton(EditorR::kKind);
  EXPECT_EQ(scene.bricks().front()->x, brickX + ShiftButton::kStep);
  for (int i = 0; i < 12; ++i) scene.tapButton(EditorR::kKind);
  const auto refused = scene.game().canvas().textCalls("A brick would leave the field");
  ASSERT_FALSE(refused.empty());
  EXPECT_LT(refused.back().y, EditorLayout::kPanel.top) << "the notice shows above the panel";

  test::tapOn(scene.game(), MorePanel::doneBox());
  scene.game().step();
  EXPECT_FALSE(scene.screen().exists<MorePanel>());
  EXPECT_FALSE(red.visible);
  scene.tap(605, 450);
  EXPECT_EQ(scene.bricks().size(), 2u) << "the field paints again";

  scene.tapButton(ButtonMore::kKind);
  scene.game().key("back");
  scene.game().run(2);
  EXPECT_FALSE(scene.screen().exists<MorePanel>());
  EXPECT_EQ(scene.screen().name(), kRoomEditor) << "back closes the panel, not the editor";
  scene.tapButton(ButtonUndo::kKind);
  EXPECT_EQ(scene.bricks().size(), 1u);
}

}  // namespace
}  // namespace bf
