// Undo and redo of every change to the layout, the clear button and the
// eraser.
#include <gtest/gtest.h>

#include <functional>

#include "editor/button_clear.hpp"
#include "editor/button_redo.hpp"
#include "editor/button_undo.hpp"
#include "editor/editor_d.hpp"
#include "editor/palette_tools.hpp"
#include "tests/editor/editor_scene.hpp"

namespace bf {
namespace {

using test::EditorScene;

// Each change, made on a grid with two bricks (405, 450) and (405, 650),
// is undone to the layout before it and redone to the layout after it, by
// the buttons and by the keys.
TEST(EditorHistory, EveryChangeIsUndoneAndRedone) {
  struct Case {
    const char* change;
    std::function<void(EditorScene&)> make;
  };
  // clang-format off
  const Case cases[] = {
      {"paint", [](EditorScene& s) { s.stroke({{105, 300}, {185, 300}, {265, 300}}); }},
      {"move", [](EditorScene& s) { s.stroke({{405, 450}, {605, 850}}); }},
      {"delete", [](EditorScene& s) { s.stroke({{405, 450}, {405, 1500}}); }},
      {"colour", [](EditorScene& s) { s.chooseTool(kToolDarken); s.tap(405, 650); }},
      {"effect", [](EditorScene& s) { s.chooseTool(kToolHidden); s.tap(405, 650); }},
      {"shift", [](EditorScene& s) { s.tapButton(EditorD::kKind); }},
      {"load", [](EditorScene& s) {
         s.fixture.dir().write("my-level-4.dat", "{\"bricks\":[80,246,2,255,\"\"]}");
         s.load("4");
       }},
      {"clear", [](EditorScene& s) {
         s.game().prompt().queueAnswer("yes");
         s.tapButton(ButtonClear::kKind);
       }},
      {"erase", [](EditorScene& s) {
         s.chooseTool(kToolEraser);
         s.stroke({{405, 450}, {405, 550}, {405, 650}});
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (bool keys : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.change << (keys ? " by the keys" : " by the buttons"));
      EditorScene scene;
      scene.tap(405, 450);
      scene.tap(405, 650);
      const std::string before = scene.control().layoutText();
      c.make(scene);
      scene.game().step();
      const std::string after = scene.control().layoutText();
      ASSERT_NE(after, before);
      const double scoreAfter = scene.control().levelDiffScore;
      auto act = [&](const char* key, const Kind& button) {
        if (keys) {
          scene.game().key(key);
          scene.game().step();
        } else {
          scene.tapButton(button);
        }
      };
      act("ctrl+z", ButtonUndo::kKind);
      EXPECT_EQ(scene.control().layoutText(), before);
      EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, scene.control().scoreLevel());
      act("ctrl+y", ButtonRedo::kKind);
      EXPECT_EQ(scene.control().layoutText(), after);
      act("ctrl+z", ButtonUndo::kKind);
      act("ctrl+shift+z", ButtonRedo::kKind);
      EXPECT_EQ(scene.control().layoutText(), after);
      EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, scoreAfter);
    }
  }
}

// A new change after an undo drops what could have been redone; the history
// keeps well over 100 steps.
TEST(EditorHistory, HoldsOneHundredAndFiftyStepsAndANewChangeEndsTheRedos) {
  EditorScene scene;
  std::vector<std::string> layouts{scene.control().layoutText()};
  for (int i = 0; i < 150; ++i) {
    scene.tap(85 + 80 * (i % 10), 250 + 40 * (i / 10));
    layouts.push_back(scene.control().layoutText());
  }
  ASSERT_EQ(scene.bricks().size(), 150u);
  for (int i = 149; i >= 0; --i) {
    scene.game().key("ctrl+z");
    scene.game().step();
    ASSERT_EQ(scene.control().layoutText(), layouts[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_FALSE(scene.control().canUndo());
  for (int i = 0; i < 10; ++i) scene.tapButton(ButtonRedo::kKind);
  EXPECT_EQ(scene.control().layoutText(), layouts[10]);
  scene.tap(805, 1225);
  EXPECT_FALSE(scene.control().canRedo());
  scene.tapButton(ButtonUndo::kKind);
  EXPECT_EQ(scene.control().layoutText(), layouts[10]);
}

TEST(EditorHistory, ClearAsksFirstAndANoKeepsTheGrid) {
  const char* answers[] = {nullptr, "no", "yes"};
  for (const char* answer : answers) {
    SCOPED_TRACE(answer ? answer : "cancelled");
    EditorScene scene;
    scene.tap(405, 450);
    if (answer) scene.game().prompt().queueAnswer(answer);
    scene.tapButton(ButtonClear::kKind);
    EXPECT_EQ(scene.game().prompt().captions(), std::vector<std::string>{"Clear the whole grid?"});
    EXPECT_EQ(scene.bricks().empty(), answer != nullptr && std::string(answer) == "yes");
  }
}

// The eraser takes bricks away, by a tap or along a stroke, and changes
// nothing else: no drag, no colour taken, nothing painted.
TEST(EditorHistory, TheEraserTakesAwayTheBricksItPasses) {
  EditorScene scene;
  scene.put(400, 446, 0, kRed);
  scene.put(400, 646, 1, kRed);
  scene.put(600, 646, 1, kRed);
  scene.chooseTool(kToolEraser);
  scene.tap(605, 650);
  EXPECT_EQ(scene.bricks().size(), 2u);
  scene.stroke({{405, 450}, {405, 550}, {405, 650}, {405, 750}});
  EXPECT_TRUE(scene.bricks().empty());
  EXPECT_EQ(scene.slider(1).value, 255) << "no colour taken from an erased brick";
  EXPECT_EQ(scene.state().editor.dragging, 0);
  EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, 0);
}

}  // namespace
}  // namespace bf
