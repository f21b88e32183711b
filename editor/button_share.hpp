#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "share" button: writes the layout as a share code, puts it on the
// clipboard and shows it in the prompt. The load prompt takes a code back.
class ButtonShare : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_share", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
