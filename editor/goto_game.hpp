#pragma once

#include "editor/base_label.hpp"

namespace bf {

// The editor's "play" button: holding the pointer on it leaves for the title
// screen. The layout on the grid is not saved.
class GotoGame : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_goto_game", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
