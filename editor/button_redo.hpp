#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "redo" button. Puts back the last change undone.
class ButtonRedo : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_redo", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
