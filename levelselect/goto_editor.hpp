#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "editor" button: holding the pointer on it opens the level editor.
class GotoEditor : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_goto_editor", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  GotoEditor() { label = "editor"; }
  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
