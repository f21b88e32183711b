#pragma once

#include "editor/shift_button.hpp"

namespace bf {

// Moves every brick on the grid 40 pixels up.
class EditorU : public ShiftButton {
 public:
  static constexpr Kind kKind{"obj_editor_U", &ShiftButton::kKind};
  const Kind& kind() const override { return kKind; }
  EditorU() : ShiftButton(2, 0, -kStep) {}
};

}  // namespace bf
