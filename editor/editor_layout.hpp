#pragma once

#include "engine/rect.hpp"

namespace bf {

// Where the editor's buttons, palette, sliders and notice stand. On a touch
// screen the layout is compact and every control is drawn at least
// kTouchTarget units each way and kTouchGap apart: 44 and 8 CSS pixels on
// a phone 360 pixels wide. The buttons above the field and the palette's
// two rows under it are seven across; the rest (clear, play, the arrows and
// the sliders) are on the "more" panel. The desktop keeps its roomier look
// with smaller controls.
struct EditorLayout {
  static constexpr double kTouchTarget = 118;
  static constexpr double kTouchGap = 22;
  bool compact = false;

  Rect cell(int tool) const;  // the palette cell's target
  double sliderY(int channel) const;
  double trackLeft(int channel) const;
  double trackLength() const;
  double labelX(int channel) const;
  double labelY(int channel) const;
  double noticeY() const;

  // The compact layout's places: the row of buttons above the field, seven
  // across, and the "more" panel with its rows.
  static Rect toolbar(int column);
  static constexpr Rect kPanel{20, 700, 940, 1480};
  // The notice while the panel is up, above it (its own place is under it).
  static constexpr double kNoticeOverPanelY = 620;
  static Rect panelRow(int row, double left, double right);
  static Rect shiftArrow(int arrow);  // left, up, down, right
};

}  // namespace bf
