#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "clear" button. Empties the grid, after asking.
class ButtonClear : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_clear", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
  // It works on the "more" panel, which holds the rest of the editor still.
  bool runsWhileFrozen() const override { return true; }
};

}  // namespace bf
