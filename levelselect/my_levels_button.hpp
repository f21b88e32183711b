#pragma once

#include "ui/base_label.hpp"

namespace bf {

// A button of the My levels screen: "back" to the title, or a page turn
// ("previous", "next").
class MyLevelsButton : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_my_levels_button", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  // 0: back to the title; -1 or +1: a page turn.
  int turn = 0;

  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
