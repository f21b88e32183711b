/*
 * Turns a column, row, tool or channel number into a place on the screen, for two layouts. The
 * static places (toolbar, panel rows, arrows) serve the compact layout alone, while the other
 * methods choose by `compact` on each call. Nothing is stored, so a changed flag shows in the next
 * answer. Indexes are not checked: callers must keep them in range.
 */
#include "editor/editor_layout.hpp"

#include "editor/editor_select.hpp"

namespace bf {

namespace {

constexpr double kT = EditorLayout::kTouchTarget;
constexpr double kPitch = kT + EditorLayout::kTouchGap;  // seven across the screen
// The targets take 826 and the gaps 132 of the 960, so columns run from x 1 to x 959; a larger
// target or gap would push the row off the screen.
constexpr double kCompactLeft = (960 - 7 * kT - 6 * EditorLayout::kTouchGap) / 2;
constexpr int kCompactCellsPerRow = 7;
constexpr double kToolbarTop = 48;
constexpr double kCompactPaletteTop = 1270;
// The panel's five rows: the three sliders, the arrows, then its buttons.
constexpr double kPanelRowTop = 730, kPanelRowPitch = 150;
constexpr double kCompactTrackLeft = 330, kCompactTrackLength = 500, kCompactLabelX = 70;
constexpr double kSliderYs[] = {1476, 1516, 1556};

}  // namespace

Rect EditorLayout::toolbar(int column) {
  const double x = kCompactLeft + kPitch * column;
  return {x, kToolbarTop, x + kT, kToolbarTop + kT};
}

Rect EditorLayout::panelRow(int row, double left, double right) {
  const double top = kPanelRowTop + kPanelRowPitch * row;
  return {left, top, right, top + 120};
}

Rect EditorLayout::shiftArrow(int arrow) {
  const double left = 150 + 180 * arrow;
  return panelRow(3, left, left + 120);
}

Rect EditorLayout::cell(int tool) const {
  if (!compact) {
    const double x = EditorSelect::cellX(tool), y = EditorSelect::cellY(tool);
    return {x, y, x + EditorSelect::kWidth, y + EditorSelect::kHeight};
  }
  // Tool 12 falls in column 5 of row 1, so its corner is at (701, 1410).
  const double x = kCompactLeft + kPitch * (tool % kCompactCellsPerRow);
  const double y = kCompactPaletteTop + kPitch * (tool / kCompactCellsPerRow);
  return {x, y, x + kT, y + kT};
}

double EditorLayout::sliderY(int channel) const {
  if (!compact) return kSliderYs[channel];
  // Only the row's height counts here, hence the zero sides: channel 1 has the row 880..1000 and
  // its middle, 940.
  const Rect row = panelRow(channel, 0, 0);
  return (row.top + row.bottom) / 2;
}

double EditorLayout::trackLeft(int /*channel*/) const {
  return compact ? kCompactTrackLeft : 224;
}

double EditorLayout::trackLength() const {
  return compact ? kCompactTrackLength : 512;
}

double EditorLayout::labelX(int /*channel*/) const {
  return compact ? kCompactLabelX : 100;
}

double EditorLayout::labelY(int channel) const {
  return sliderY(channel);
}

double EditorLayout::noticeY() const {
  return compact ? 1190 : 1296;
}

}  // namespace bf
