#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The "editor" button: holding the pointer on it opens the level editor.
class GotoEditor : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_goto_editor", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  GotoEditor() { label = "editor"; }
  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
