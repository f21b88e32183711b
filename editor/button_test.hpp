#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "test" button. Plays the layout as it stands, then comes back to the editor.
class ButtonTest : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_test", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
