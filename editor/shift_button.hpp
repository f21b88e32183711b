#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// An arrow button that moves every brick on the grid 40 pixels its way when
// the pointer is released on it, as long as every brick in the field stays
// in it; the score follows.
class ShiftButton : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_editor_shift", &GameEntity::kKind};
  static constexpr double kSize = 64;
  static constexpr double kStep = 40;
  const Kind& kind() const override { return kKind; }

  // Makes `target` the button as drawn and touched: its plate fills it.
  void fitInto(const Rect& target);

  void onCreate() override;
  void onPointerReleasedOn() override;
  // It works on the "more" panel, which holds the rest of the editor still.
  bool runsWhileFrozen() const override { return true; }
  // The plate as drawn.
  void tapTargets(std::vector<Rect>& out) const override;

 protected:
  // `arrow` is the frame of spr_editor_shift: right, left, up, down.
  ShiftButton(int arrow, double dx, double dy) : arrow_(arrow), dx_(dx), dy_(dy) {}

 private:
  int arrow_;
  double dx_, dy_;
};

}  // namespace bf
