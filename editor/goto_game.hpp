#pragma once

#include "ui/base_label.hpp"

namespace bf {

// The editor's "play" button: leaves for the title screen, asking first when
// the layout has changes that are not saved.
class GotoGame : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_goto_game", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
  // It works on the "more" panel, which holds the rest of the editor still.
  bool runsWhileFrozen() const override { return true; }
};

}  // namespace bf
