#pragma once

#include <string>

#include "shell/game_entity.hpp"
#include "shell/level_format.hpp"

namespace bf {

// A brick on the editor's grid. Pressed with a paint tool it follows the
// pointer on the grid until the pointer is released; pressed with any other
// tool it takes that tool's change of colour or effect.
class EditorBrick : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_editor_brick", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  int index = 0;  // brick type 0..3, also the frame shown
  double col = kWhite;
  BrickEffect effect = BrickEffect::None;
  bool dragging = false;

  void onCreate() override;
  void onPointerPressedOn() override;
  void onPointerReleased() override;
  void onUpdate() override;
  void drawShadow(Canvas& canvas) const override;
  void describe(Fields& out) const override;

 private:
  void follow();
  void drop();
  void cancelDrag();
  double dragFromX_ = 0, dragFromY_ = 0;
};

}  // namespace bf
