/*
 * Gives the places of the palette, the sliders and the notice, each method choosing between the
 * roomy and the compact arrangement by the compact flag.
 */
#include "editor/editor_layout.hpp"

#include "editor/editor_select.hpp"

namespace bf {

namespace {

constexpr double kT = EditorLayout::kTouchTarget;
constexpr int kCompactCellsPerRow = 7;
constexpr double kCompactCellWidth = 137;  // seven across the screen
constexpr double kCompactPaletteTop = 1246;
constexpr double kCompactSliderWidth = 320, kCompactTrackInset = 55;
// The palette's two rows end at 1246 + 2 * 109 = 1464; the sliders' centre line lies half a target
// below that.
constexpr double kCompactSliderY = 1464 + kT / 2;
constexpr double kSliderYs[] = {1476, 1516, 1556};

}  // namespace

Rect EditorLayout::cell(int tool) const {
  if (!compact) {
    const double x = EditorSelect::cellX(tool), y = EditorSelect::cellY(tool);
    return {x, y, x + EditorSelect::kWidth, y + EditorSelect::kHeight};
  }
  // Tool 8 falls in column 1 of row 1, so its cell starts at x 137, y 1355.
  const double x = kCompactCellWidth * (tool % kCompactCellsPerRow);
  const double y = kCompactPaletteTop + kT * (tool / kCompactCellsPerRow);
  return {x, y, x + kCompactCellWidth, y + kT};
}

double EditorLayout::sliderY(int channel) const {
  return compact ? kCompactSliderY : kSliderYs[channel];
}

// Compact tracks stand side by side, starting at 55, 375 and 695 and each 210 long; otherwise they
// share one left edge and sliderY() stacks them.
double EditorLayout::trackLeft(int channel) const {
  return compact ? kCompactSliderWidth * channel + kCompactTrackInset : 224;
}

double EditorLayout::trackLength() const {
  return compact ? kCompactSliderWidth - 2 * kCompactTrackInset : 512;
}

double EditorLayout::labelX(int channel) const {
  return compact ? trackLeft(channel) : 100;
}

double EditorLayout::labelY(int channel) const {
  return compact ? sliderY(channel) - 40 : sliderY(channel);
}

// The compact palette starts right at the field's lower edge, so there the notice lies over the
// field.
double EditorLayout::noticeY() const {
  return compact ? 1190 : 1296;
}

}  // namespace bf
