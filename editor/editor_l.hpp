#pragma once

#include "editor/shift_button.hpp"

namespace bf {

// Moves every brick on the grid 40 pixels left.
class EditorL : public ShiftButton {
 public:
  static constexpr Kind kKind{"obj_editor_L", &ShiftButton::kKind};
  const Kind& kind() const override { return kKind; }
  EditorL() : ShiftButton(1, -kStep, 0) {}
};

}  // namespace bf
