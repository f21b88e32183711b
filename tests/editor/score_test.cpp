// The difficulty score: its weights, how it is shown, and when it is worked
// out again.
#include <gtest/gtest.h>

#include "editor/editor_d.hpp"
#include "editor/editor_l.hpp"
#include "editor/editor_r.hpp"
#include "editor/editor_u.hpp"
#include "editor/palette_tools.hpp"
#include "tests/editor/editor_scene.hpp"

namespace bf {
namespace {

using test::EditorScene;

// Bricks are painted or placed in a fresh scene, and the control's levelDiffScore is compared with
// worked values and with the text drawn from it. A brick counts for its y divided by 20, times a
// weight set by its type and effect. Painting, applying an effect and shifting all change the
// score, so it has to follow each of them.
TEST(EditorScore, BricksAreWeighedByTypeEffectAndHeight) {
  struct Case {
    int type;
    int effectTool;  // -1: none
    double py;       // where the brick is painted
    double score;
    const char* shown;
  };
  // A press at 250 puts the brick at y 246, so type 0 scores 246 / 20 = 12.3 and type 2 ten times
  // that, 123. Hidden raises the factor of type 2 from 10 to 25, giving 307.5. Whole scores are
  // shown without decimals, others with two.
  const Case cases[] = {
      {0, -1, 250, 12.3, "Difficulty 12.30"},
      {3, kToolHidden, 450, 1003.5, "Difficulty 1003.50"},
      {1, kToolSideways, 250, 49.2, "Difficulty 49.20"},
      {1, kToolUpDown, 250, 49.2, "Difficulty 49.20"},
      {2, -1, 250, 123, "Difficulty 123"},
      {2, kToolHidden, 250, 307.5, "Difficulty 307.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", tool " << c.effectTool);
    EditorScene scene;
    scene.chooseTool(c.type);
    scene.tap(405, c.py);
    // An effect tool changes a brick that is already there, so the brick is painted first and the
    // second tap hits the same point.
    if (c.effectTool >= 0) {
      scene.chooseTool(c.effectTool);
      scene.tap(405, c.py);
    }
    EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, c.score);
    EXPECT_TRUE(scene.drew(c.shown));
  }
}

TEST(EditorScore, AnEmptyGridScoresZeroAndTheLevelIsShown) {
  EditorScene scene;
  EXPECT_EQ(scene.control().levelDiffScore, 0);
  EXPECT_TRUE(scene.drew("Difficulty 0"));
  EXPECT_TRUE(scene.drew("Lvl 1"));
  // With no matching call this loop checks nothing; the drew() check above is what proves that the
  // text is there.
  for (const DrawCall& call : scene.game().canvas().textCalls("Lvl 1")) {
    EXPECT_EQ(call.font, FontId::font48);
    EXPECT_EQ(call.halign, HAlign::Left);
    EXPECT_EQ(call.valign, VAlign::Top);
  }
}

TEST(EditorScore, AShiftBringsTheScoreUpToDate) {
  EditorScene scene;
  scene.tap(405, 450);  // a single-hit brick at y 446: 22.3
  ASSERT_DOUBLE_EQ(scene.control().levelDiffScore, 22.3);
  scene.tapButton(EditorU::kKind);
  EXPECT_EQ(scene.bricks()[0]->y, 406);
  // The brick went from y 446 to 406, and 406 / 20 = 20.3.
  EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, 20.3);
  EXPECT_TRUE(scene.drew("Difficulty 20.30"));
}

// Every brick moves 40 pixels, overlaps and all, unless a brick in the field
// would leave it: then none moves. A brick already outside (from a file)
// does not hold the others back.
TEST(EditorScore, ShiftsMoveEveryBrick40PixelsButNoneOutOfTheField) {
  EditorScene scene;
  EditorBrick& top = scene.put(120, 286, 0, kWhite);
  EditorBrick& bottom = scene.put(760, 1166, 1, kRed);
  EditorBrick& outside = scene.put(-200, 100, 0, kWhite);
  struct Shift {
    const Kind* button;
    double topX, topY, bottomX, bottomY;
  };
  // Each direction is pressed until it is refused. The top brick stops left and up, at 80 and 246;
  // the bottom brick stops right and down, at 800 and 1206.
  const Shift shifts[] = {
      {&EditorL::kKind, 80, 286, 720, 1166},  {&EditorL::kKind, 80, 286, 720, 1166},
      {&EditorU::kKind, 80, 246, 720, 1126},  {&EditorU::kKind, 80, 246, 720, 1126},
      {&EditorR::kKind, 120, 246, 760, 1126}, {&EditorR::kKind, 160, 246, 800, 1126},
      {&EditorR::kKind, 160, 246, 800, 1126}, {&EditorD::kKind, 160, 286, 800, 1166},
      {&EditorD::kKind, 160, 326, 800, 1206}, {&EditorD::kKind, 160, 326, 800, 1206}};
  for (const Shift& s : shifts) {
    SCOPED_TRACE(testing::Message() << s.button->name << " to " << s.topX << ", " << s.topY);
    // These are copies because top and outside refer to the live bricks, which the tap moves.
    const double topX = top.x, topY = top.y, outsideX = outside.x, outsideY = outside.y;
    scene.tapButton(*s.button);
    EXPECT_EQ(top.x, s.topX);
    EXPECT_EQ(top.y, s.topY);
    EXPECT_EQ(bottom.x, s.bottomX);
    EXPECT_EQ(bottom.y, s.bottomY);
    EXPECT_EQ(outside.x - outsideX, top.x - topX);
    EXPECT_EQ(outside.y - outsideY, top.y - topY);
    const bool refused = top.x == topX && top.y == topY;
    // The message must also be missing after a shift that worked, so an old one has to be gone
    // before the next tap.
    EXPECT_EQ(scene.drew("A brick would leave the field"), refused);
    scene.game().run(200);  // the message goes
  }
}

}  // namespace
}  // namespace bf
