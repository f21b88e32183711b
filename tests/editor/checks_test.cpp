// What the editor says is wrong with a layout before it is saved or played.
#include <gtest/gtest.h>

#include "editor/button_test.hpp"
#include "editor/layout_checks.hpp"
#include "shell/screens.hpp"
#include "tests/editor/editor_scene.hpp"

namespace bf {
namespace {

using test::EditorScene;

// Left, top, right and bottom: room for 10 columns of 80 and 25 rows of 40.
const Rect kField{80, 246, 880, 1246};

BrickRecord brick(double x, double y, int type, BrickEffect effect = BrickEffect::None) {
  return {x, y, type, 255, effect};
}

TEST(EditorChecks, EachProblemIsNamedInPlainWords) {
  const BrickEffect hide = BrickEffect::Hidden;
  struct Case {
    const char* name;
    bool unplayable;
    std::vector<std::string> lines;
    std::vector<BrickRecord> bricks;
  };
  // Just enough for three stars: three visible breakable bricks. The hidden one is of type 2,
  // which the ball cannot break, so hiding it costs nothing.
  const std::vector<BrickRecord> good{brick(80, 246, 0), brick(160, 246, 1), brick(240, 246, 0),
                                      brick(320, 246, 2, hide)};
  // clang-format off
  const Case cases[] = {
      {"a good one", false, {}, good},
      {"unbreakable only", true, {"There is no brick the ball can break"},
       {brick(80, 246, 2), brick(160, 246, 3)}},
      {"all hidden", true, {"Every brick the ball must break is hidden"},
       {brick(80, 246, 0, hide), brick(160, 246, 1, hide), brick(240, 246, 1, hide)}},
      {"two to break", false, {"Only 2 bricks can hold a star: a level has three stars"},
       {brick(80, 246, 0), brick(160, 246, 1, hide), brick(240, 246, 3)}},
      {"outside and above", false,
       {"1 brick stands above the top wall", "3 bricks lie outside the field"},
       {brick(80, 206, 0), brick(840, 500, 0), brick(0, 500, 0), brick(400, 1226, 0),
        brick(400, 1206, 0)}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bricks measure 80 by 40. In the last case x 840 ends at 920, beyond 880, x 0 starts before
    // 80, and y 1226 ends at 1266, beyond 1246; y 1206 ends exactly at 1246 and fits. The brick at
    // y 206 counts as above the wall, not among the three outside.
    const LayoutProblems found = checkLayout(c.bricks, kField, 80, 40);
    EXPECT_EQ(found.lines, c.lines);
    EXPECT_EQ(found.unplayable, c.unplayable);
  }
}

// Problems warn but do not block a save: the single painted brick gives a file and a message
// together.
TEST(EditorChecks, ALayoutWithProblemsIsSavedAndTheyAreShown) {
  EditorScene scene;
  scene.tap(405, 450);
  scene.save("4");
  EXPECT_TRUE(scene.fixture.dir().exists("my-level-4.dat"));
  EXPECT_TRUE(scene.drew("Saved as My level 4"));
  EXPECT_TRUE(scene.drew("Only 1 brick can hold a star: a level has three stars"));
  // A plain message is gone after 200 frames (see the editor's file tests), so 250 shows the
  // longer stay.
  scene.game().run(250);
  EXPECT_TRUE(scene.drew("Saved as My level 4")) << "problems stay up longer";
}

TEST(EditorChecks, ATestThatWouldEndAtOnceIsNotPlayedAndOthersShowTheirProblemsAfter) {
  EditorScene scene;
  scene.put(400, 446, 2, kWhite);
  scene.tapButton(ButtonTest::kKind);
  // A change of screen would take effect in this step, so the check after it can tell that none
  // was asked for.
  scene.game().step();
  EXPECT_EQ(scene.screen().name(), kRoomEditor);
  EXPECT_TRUE(scene.drew("Not tested: the level would end at once"));
  EXPECT_TRUE(scene.drew("There is no brick the ball can break"));

  // One breakable brick makes the layout playable, yet it still falls short of three stars, so a
  // problem remains to be shown on return.
  scene.put(400, 646, 0, kWhite);
  scene.tapButton(ButtonTest::kKind);
  scene.game().step();
  ASSERT_EQ(scene.screen().name(), kRoomMainGame);
  test::leaveLevel(scene.game());
  scene.game().run(1);
  ASSERT_EQ(scene.screen().name(), kRoomEditor);
  EXPECT_TRUE(scene.drew("After the test:"));
  EXPECT_TRUE(scene.drew("Only 1 brick can hold a star: a level has three stars"));
}

}  // namespace
}  // namespace bf
