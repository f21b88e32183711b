#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "load" button: asks for a level number and puts that level's bricks
// on the grid in place of the ones there.
class ButtonLoad : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_load", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
