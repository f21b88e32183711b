#pragma once

#include "editor/shift_button.hpp"

namespace bf {

// Moves every brick on the grid 40 pixels right.
class EditorR : public ShiftButton {
 public:
  static constexpr Kind kKind{"obj_editor_R", &ShiftButton::kKind};
  const Kind& kind() const override { return kKind; }
  EditorR() : ShiftButton(0, kStep, 0) {}
};

}  // namespace bf
