// The palette's colour and effect tools on pressed bricks, and the three
// colour sliders.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/palette_tools.hpp"
#include "tests/editor/editor_scene.hpp"
#include "ui/number_text.hpp"

namespace bf {
namespace {

using test::EditorScene;

// Whole channels compared together, so a failed check shows all three at once.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Lets gtest and the traces print a colour by its channels. It must stay in the namespace of Rgb,
// where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Colours are taken as a double here, and the channel helpers are given an int.
Rgb rgbOf(double colour) {
  const int c = static_cast<int>(colour);
  return {colourRed(c), colourGreen(c), colourBlue(c)};
}

TEST(EditorTools, ColourToolsClampEachChannelOnItsOwnAndTheSlidersTakeTheResult) {
  struct Case {
    int tool;
    Rgb before, after;
  };
  // The rows show a step of 25 per channel. Darkening {10, 20, 30} gives {0, 0, 5}. Moving red to
  // green turns {100, 100, 100} into {75, 125, 100}, but {0, 250, 7} into {0, 255, 7}: green still
  // gains when red has nothing left to give, so the sum of the two is not kept.
  const Case cases[] = {
      {kToolDarken, {10, 20, 30}, {0, 0, 5}},
      {kToolLighten, {250, 240, 230}, {255, 255, 255}},
      {kToolRedToGreen, {0, 250, 7}, {0, 255, 7}},
      {kToolRedToGreen, {100, 100, 100}, {75, 125, 100}},
      {kToolGreenToRed, {240, 10, 7}, {255, 0, 7}},
      {kToolGreenToBlue, {1, 20, 240}, {1, 0, 255}},
      {kToolBlueToGreen, {1, 240, 20}, {1, 255, 0}},
  };
  EditorScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " on " << c.before);
    // Each row starts on an empty grid, so the tap can meet only the brick put next; the reference
    // is taken anew because the old brick is gone.
    scene.control().clearBricks();
    EditorBrick& brick = scene.put(400, 646, 0, makeColour(c.before.r, c.before.g, c.before.b),
                                   BrickEffect::LeftRight);
    scene.chooseTool(c.tool);
    // Ten pixels in from the brick's corner at (400, 646), so the press lands on it and not on an
    // empty cell.
    scene.tap(410, 656);
    EXPECT_EQ(rgbOf(brick.col.rgb()), c.after);
    EXPECT_EQ(effectCode(brick.effect), "LR");
    EXPECT_EQ((Rgb{static_cast<int>(scene.slider(0).value), static_cast<int>(scene.slider(1).value),
                   static_cast<int>(scene.slider(2).value)}),
              c.after);
    EXPECT_EQ(brick.x, 400) << "a colour tool does not drag";
    EXPECT_EQ(scene.state().editor.dragging, 0);
  }
}

TEST(EditorTools, EffectToolsSwitchTheirEffectOnAndAnyEffectOff) {
  EditorScene scene;
  EditorBrick& brick = scene.put(400, 646, 1, kRed, BrickEffect::LeftRight);
  // The rows run on one brick, each starting from the effect the last one left. It begins as "LR",
  // so the first up-down press only clears it and the second sets "UD": changing one effect for
  // another takes two presses.
  const std::pair<int, const char*> presses[] = {
      {kToolUpDown, ""},   {kToolUpDown, "UD"},   {kToolHidden, ""}, {kToolHidden, "HIDE"},
      {kToolSideways, ""}, {kToolSideways, "LR"}, {kToolUpDown, ""},
  };
  for (const auto& [tool, effect] : presses) {
    scene.chooseTool(tool);
    scene.tap(410, 656);
    EXPECT_EQ(effectCode(brick.effect), effect) << "after tool " << tool;
    EXPECT_EQ(brick.col.rgb(), kRed);
  }
}

TEST(EditorTools, APressOnABrickWithAnyToolCopiesItsColourIntoTheSliders) {
  const int colour = makeColour(12, 34, 56);
  for (int tool : {0, 3, kToolSideways, kToolHidden}) {
    SCOPED_TRACE(testing::Message() << "tool " << tool);
    // A new scene for each tool puts the sliders back to 255, so a colour copied by the previous
    // tool cannot pass for this one's.
    EditorScene scene;
    scene.put(400, 646, 0, colour);
    scene.chooseTool(tool);
    scene.tap(410, 656);
    EXPECT_EQ(scene.control().sliderColour(), colour);
    // The next brick painted has that colour, and the palette shows it.
    scene.chooseTool(0);
    // The tap falls on an empty cell and the brick snaps to that cell's corner, (80, 286).
    scene.tap(105, 300);
    ASSERT_NE(scene.brickAt(80, 286), nullptr);
    EXPECT_EQ(scene.brickAt(80, 286)->col.rgb(), colour);
    for (const EditorSelect* cell : scene.screen().all<EditorSelect>())
      EXPECT_EQ(cell->col, colour);
  }
}

// The knob of a slider at value v stands at x = v / 255 * 512 + 224.
double knobX(double value) {
  return value / 255 * 512 + 224;
}

TEST(EditorSliders, DraggingTheKnobSetsTheValueOverThe512PixelTrack) {
  EditorScene scene;
  Slider& red = scene.slider(0);
  ASSERT_EQ(red.value, 255);
  ASSERT_EQ(red.x, knobX(255));
  const double y = red.y;
  // Held 6 pixels right of the knob's middle: the offset is kept.
  scene.game().press(knobX(255) + 6, y);
  scene.game().step();
  EXPECT_EQ(red.dragging, 1);
  EXPECT_EQ(red.offsetx, 6);
  // The offset of 6 is taken off first: a pointer at 486 puts the knob at 480, and (480 - 224) /
  // 512 * 255 = 127.5 is cut to 127. At 224 + 511 the result is 254.5, cut to 254. Pointers beyond
  // either end of the track give 0 or 255.
  const std::pair<double, double> moves[] = {
      {480 + 6, 127}, {224 + 6, 0}, {100, 0}, {950, 255}, {224 + 6 + 511, 254}};
  for (const auto& [px, value] : moves) {
    scene.game().move(px, y + 20);
    scene.game().step();
    EXPECT_EQ(red.value, value) << "pointer at x " << px;
    // The knob stands where the whole value belongs, not under the pointer: for 127 that is about
    // 479, not 480.
    EXPECT_EQ(red.x, knobX(value));
    EXPECT_TRUE(scene.drew("Red " + numberText(value))) << "the value is shown";
  }
  // The release is at x 500, yet the colour checked below still has red at 254: letting go ends
  // the drag without taking a last value.
  scene.game().release(500, y);
  scene.game().step();
  EXPECT_EQ(red.dragging, 0);
  EXPECT_EQ(scene.slider(1).value, 255);
  EXPECT_EQ(scene.slider(2).value, 255);
  const auto& lines = scene.game().log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "brickfall: info: 127"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "brickfall: info: 254"), lines.end());
  EXPECT_EQ(scene.control().sliderColour(), makeColour(254, 255, 255));
}

TEST(EditorSliders, ADragEndsWhenThePointerStraysMoreThan50PixelsAndDoesNotResumeOffTheKnob) {
  // Both directions are tried, since the limit applies above and below the track.
  for (double stray : {-51.0, 51.0}) {
    SCOPED_TRACE(testing::Message() << "strayed by " << stray);
    EditorScene scene;
    Slider& green = scene.slider(1);
    const double y = green.y;
    scene.game().press(knobX(255), y);
    scene.game().step();
    // The sign is turned round: with a stray of 51 this goes 50 pixels up, and the later move 51
    // down. Each pass so checks the limit's inside on one side and its outside on the other.
    scene.game().move(480, y - stray / 51 * 50);  // 50 pixels away still drags
    scene.game().step();
    EXPECT_EQ(green.value, 127);
    EXPECT_EQ(green.dragging, 1);
    // At x 300 the value would be 37 if this move still counted. It stays 127, so the move that
    // breaks off the drag changes nothing.
    scene.game().move(300, y + stray);
    scene.game().step();
    EXPECT_EQ(green.dragging, 0);
    EXPECT_EQ(green.value, 127);
    // The button is still held here, but a drag starts only on the knob, so coming back to the
    // track elsewhere does not pick it up again.
    scene.game().move(600, y);  // back on the track, off the knob (x 479)
    scene.game().step();
    EXPECT_EQ(green.dragging, 0);
    EXPECT_EQ(green.value, 127);
    scene.game().release(600, y);
    scene.game().step();
  }
}

}  // namespace
}  // namespace bf
