#pragma once

#include "editor/shift_button.hpp"

namespace bf {

// Moves every brick on the grid 40 pixels down.
class EditorD : public ShiftButton {
 public:
  static constexpr Kind kKind{"obj_editor_D", &ShiftButton::kKind};
  const Kind& kind() const override { return kKind; }
  EditorD() : ShiftButton(3, 0, kStep) {}
};

}  // namespace bf
