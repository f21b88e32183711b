#pragma once

#include "engine/rect.hpp"

namespace bf {

// Where the editor's palette, sliders and notice stand. On a touch screen
// the layout is compact and every control is at least kTouchTarget units
// each way: 44 CSS pixels on a phone 390 pixels wide. The desktop keeps its
// roomier look with smaller controls.
struct EditorLayout {
  static constexpr double kTouchTarget = 109;
  bool compact = false;

  Rect cell(int tool) const;  // the palette cell's target
  double sliderY(int channel) const;
  double trackLeft(int channel) const;
  double trackLength() const;
  double labelX(int channel) const;
  double labelY(int channel) const;
  double noticeY() const;
};

}  // namespace bf
