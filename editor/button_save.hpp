#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "save" button: asks for a level number and writes the grid's bricks
// to that level's file in the data directory, replacing any file there.
class ButtonSave : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_save", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
