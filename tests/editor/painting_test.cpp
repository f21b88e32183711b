// Painting on the half-brick grid, dragging and dropping bricks, and the
// grid drawn over them.
#include <gtest/gtest.h>

#include "editor/palette_tools.hpp"
#include "tests/editor/editor_scene.hpp"

namespace bf {
namespace {

using test::EditorScene;

TEST(EditorPainting, APressSnapsToTheHalfBrickGridInsideTheField) {
  struct Case {
    double px, py;
    bool paints;
    double x, y;
  };
  // Spots lie 40 apart across from x 80 and 20 apart down from y 246, and the pointer rounds down
  // to one. 519 gives 80 + 10 * 40 = 480 and 659 gives 246 + 20 * 20 = 646. At x 840 an 80 wide
  // brick would end at 920, past the field's edge at 880, so nothing is painted; likewise at y
  // 1226 with a height of 40.
  const Case cases[] = {
      {95, 250, true, 80, 246},   {80, 246, true, 80, 246},  {839, 1225, true, 800, 1206},
      {519, 659, true, 480, 646}, {840, 500, false, 0, 0},   {500, 1226, false, 0, 0},
      {79.5, 500, false, 0, 0},   {500, 245.5, false, 0, 0}, {950, 1500, false, 0, 0},
  };
  EditorScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer at " << c.px << ", " << c.py);
    // The scene is shared by the cases, and a brick left from the last one could be pressed in
    // place of an empty spot.
    scene.control().clearBricks();
    scene.tap(c.px, c.py);
    const auto bricks = scene.bricks();
    ASSERT_EQ(bricks.size(), c.paints ? 1u : 0u);
    if (!c.paints) continue;
    EXPECT_EQ(bricks[0]->x, c.x);
    EXPECT_EQ(bricks[0]->y, c.y);
    EXPECT_EQ(bricks[0]->index, 0);
    EXPECT_EQ(bricks[0]->col.rgb(), kWhite);
    EXPECT_EQ(effectCode(bricks[0]->effect), "");
    EXPECT_EQ(bricks[0]->dragging, 0) << "a brick painted by a press does not take that press";
    EXPECT_EQ(scene.state().editor.dragging, 0);
  }
}

TEST(EditorPainting, ATrailSkipsSpotsHalfABrickFromABrickAndTakesWholeBrickNeighbours) {
  EditorScene scene;
  // Across: from x 405 the spots at 440 and 520 overlap the bricks just
  // painted; 480 and 560 lie a whole brick on.
  scene.stroke({{405, 450}, {445, 450}, {485, 450}, {525, 450}, {565, 450}});
  // Down: 466 overlaps the brick at 446, 486 is a whole brick below it.
  scene.stroke({{705, 450}, {705, 470}, {705, 490}});
  std::vector<std::pair<double, double>> at;
  for (const EditorBrick* b : scene.bricks()) at.emplace_back(b->x, b->y);
  // Listed in painting order. The second stroke's x 705 snaps to 680, clear of the brick at 560,
  // which ends at 640.
  const std::vector<std::pair<double, double>> expected{
      {400, 446}, {480, 446}, {560, 446}, {680, 446}, {680, 486}};
  EXPECT_EQ(at, expected);
}

TEST(EditorPainting, APressOnABrickWithAPaintToolDragsItAndPaintsNothing) {
  EditorScene scene;
  scene.tap(405, 450);
  ASSERT_EQ(scene.bricks().size(), 1u);
  // Held by reference through the drag, so the checks follow this one brick and would not accept a
  // new one in its place.
  EditorBrick& brick = *scene.bricks()[0];
  // Held on the brick and moved over free spots: the brick follows, and no
  // brick is painted while one is dragged.
  scene.game().press(405, 450);
  scene.game().step();
  EXPECT_EQ(brick.dragging, 1);
  EXPECT_EQ(scene.state().editor.dragging, 1);
  for (double px : {445.0, 485.0, 525.0, 605.0}) {
    scene.game().move(px, 660);
    scene.game().step();
  }
  // The last move to (605, 660) ends at (600, 646), the spot a press there would snap to.
  EXPECT_EQ(brick.x, 600);
  EXPECT_EQ(brick.y, 646);
  EXPECT_EQ(scene.bricks().size(), 1u);
  scene.game().release(605, 660);
  scene.game().step();
  EXPECT_EQ(brick.dragging, 0);
  EXPECT_EQ(scene.state().editor.dragging, 0);
  EXPECT_EQ(scene.bricks().size(), 1u);
}

TEST(EditorPainting, ADraggedBrickWaitsAtItsLastFreeSpot) {
  EditorScene scene;
  scene.put(600, 446, 2, kWhite);
  scene.tap(405, 450);
  EditorBrick& dragged = *scene.brickAt(400, 446);
  // 520 only touches the brick at 600; 560 would overlap it, as would the
  // spots below it; 680 is free again.
  scene.game().press(405, 450);
  scene.game().step();
  const std::pair<double, double> path[] = {{525, 450}, {565, 450}, {605, 470}, {645, 450}};
  // From 645 the brick would snap to 640 and cover 640 to 720, still overlapping the one that
  // spans 600 to 680. So it stays at 520 until it can stand at 680, where the two only touch.
  const std::pair<double, double> seen[] = {{520, 446}, {520, 446}, {520, 446}, {520, 446}};
  for (int i = 0; i < 4; ++i) {
    scene.game().move(path[i].first, path[i].second);
    scene.game().step();
    EXPECT_EQ(std::make_pair(dragged.x, dragged.y), seen[i]) << "step " << i;
  }
  scene.game().move(685, 450);
  scene.game().step();
  EXPECT_EQ(std::make_pair(dragged.x, dragged.y), std::make_pair(680.0, 446.0));
  scene.game().release(685, 450);
  scene.game().step();
}

TEST(EditorPainting, ADropOutsideTheFieldDeletesTheBrickButNotOnTheBound) {
  struct Case {
    double px, py;
    bool kept;
  };
  // The pointer decides, not the brick. The bounds count as inside here, so a drop at x 840 or y
  // 1226 keeps the brick although a press there paints nothing.
  const Case cases[] = {
      {840, 600, true}, {840.5, 600, false}, {500, 1226, true},   {500, 1226.5, false},
      {80, 246, true},  {79.5, 600, false},  {500, 245.5, false}, {500, 1400, false},
  };
  EditorScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "released at " << c.px << ", " << c.py);
    scene.control().clearBricks();
    scene.tap(405, 650);
    ASSERT_EQ(scene.bricks().size(), 1u);
    scene.stroke({{405, 650}, {c.px, c.py}});
    EXPECT_EQ(scene.bricks().size(), c.kept ? 1u : 0u);
    EXPECT_EQ(scene.state().editor.dragging, 0);
  }
}

TEST(EditorPainting, ToolsOtherThanBricksNeverPaint) {
  EditorScene scene;
  // Runs over an empty grid, so a brick found after a stroke must have been painted by the tool.
  for (int tool = kPaintTools; tool < kToolCount; ++tool) {
    scene.chooseTool(tool);
    EXPECT_EQ(scene.state().editor.brickIndex, tool);
    scene.stroke({{105, 300}, {305, 700}, {505, 900}});
    EXPECT_TRUE(scene.bricks().empty()) << "tool " << tool;
  }
  for (int tool = 0; tool < kPaintTools; ++tool) {
    scene.chooseTool(tool);
    // One whole brick width apart, at x 80, 160, 240 and 320, so no tap lands on an earlier brick
    // and starts a drag.
    scene.tap(85 + 80 * tool, 300);
  }
  ASSERT_EQ(scene.bricks().size(), 4u);
  for (int tool = 0; tool < kPaintTools; ++tool) EXPECT_EQ(scene.bricks()[tool]->index, tool);
}

TEST(EditorPainting, ChoosingAToolMovesTheRedFrameToItsCell) {
  EditorScene scene;
  scene.chooseTool(10);
  int selected = 0;
  for (const EditorSelect* cell : scene.screen().all<EditorSelect>()) {
    selected += static_cast<int>(cell->selected);
    EXPECT_EQ(cell->selected, cell->index == 10 ? 1 : 0);
  }
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(scene.state().editor.brickIndex, 10);
  // The frame is solid red bands at least 6 units thick on all four sides:
  // 3 pixels even in the 480x800 window, where a thin outline vanished.
  const EditorSelect& cell = *scene.screen().all<EditorSelect>()[10];
  const Rect inner = cell.box();
  bool left = false, right = false, above = false, below = false;
  for (const DrawCall& call : scene.game().canvas().calls()) {
    // Only filled red rectangles count, so an outline or another colour cannot pass for the frame.
    if (call.type != DrawCall::Type::Rect || call.outline || call.colours[0] != kRed) continue;
    const Rect band{call.x, call.y, call.x2, call.y2};
    EXPECT_FALSE(band.overlaps(inner)) << "the frame leaves the cell's face clear";
    // A side counts if its band spans the whole cell, meets the cell's edge exactly and is at
    // least 6 thick. Bands may run on past the corners.
    const bool tall = band.top <= inner.top && band.bottom >= inner.bottom;
    const bool wide = band.left <= inner.left && band.right >= inner.right;
    left = left || (tall && band.right == inner.left && band.right - band.left >= 6);
    right = right || (tall && band.left == inner.right && band.right - band.left >= 6);
    above = above || (wide && band.bottom == inner.top && band.bottom - band.top >= 6);
    below = below || (wide && band.top == inner.bottom && band.bottom - band.top >= 6);
  }
  EXPECT_TRUE(left && right && above && below);
}

TEST(EditorPainting, TheGridHas21VerticalAnd51HorizontalLines) {
  EditorScene scene;
  // The field is 800 wide in steps of 40 and 1000 high in steps of 20, which gives 20 and 50 gaps
  // and one line more of each.
  int vertical = 0, horizontal = 0;
  for (const DrawCall& call : scene.game().canvas().calls()) {
    if (call.type != DrawCall::Type::Line || call.colours[0] != kDarkGrey) continue;
    EXPECT_EQ(call.width, 2);
    // Only lines that run the field's full height or width are counted, so a shorter one would
    // leave the totals too low.
    if (call.x == call.x2 && call.y == 246 && call.y2 == 1246) ++vertical;
    if (call.y == call.y2 && call.x == 80 && call.x2 == 880) ++horizontal;
  }
  EXPECT_EQ(vertical, 21);
  EXPECT_EQ(horizontal, 51);
}

}  // namespace
}  // namespace bf
