#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "undo" button. Takes back the last change to the layout.
class ButtonUndo : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_undo", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
