#pragma once

#include <string>

#include "ui/base_label.hpp"

namespace bf {

class EditorControl;

// The "load" button: asks for a level number and puts that level's bricks
// on the grid in place of the ones there.
class ButtonLoad : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_load", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerHeldOn() override;
};

// What an answer to the load prompt does: a share code is read onto the
// grid, "cN" opens a copy of campaign level N, "N" My level N; anything else
// is refused with a notice.
void loadAnswer(EditorControl& control, const std::string& answer);

}  // namespace bf
