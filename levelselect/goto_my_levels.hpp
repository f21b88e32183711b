#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The title's "my levels" button, beside "editor": opens the list of the
// player's own levels.
class GotoMyLevels : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_goto_my_levels", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  GotoMyLevels() { label = "my levels"; }
  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
