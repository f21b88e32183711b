#pragma once

#include <string>

#include "shell/game_entity.hpp"
#include "shell/level_format.hpp"

namespace bf {

// The tint an editor brick of `type` is drawn with: its colour, except the
// unbreakable brick, which keeps its own look.
int editorBrickShade(int type, Colour col);
// The look of a brick held above a finger: a shadow under it and a bright
// frame around it, so it reads as lifted off the grid.
void drawLiftedFrame(Canvas& canvas, const Rect& brick);

// A brick on the editor's grid. Pressed with a paint tool it follows the
// pointer on the grid until the pointer is released; pressed with any other
// tool it takes that tool's change of colour or effect.
class EditorBrick : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_editor_brick", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  int index = 0;  // brick type 0..3, also the frame shown
  Colour col{kWhite};
  BrickEffect effect = BrickEffect::None;
  bool dragging = false;
  // On a touch screen a pressed brick stays put until the finger moves;
  // then it stands above the finger (see EditorControl::aimX).
  bool lifted = false;
  static constexpr double kLiftAfter = 24;

  void onCreate() override;
  void onPointerPressedOn() override;
  void onPointerReleased() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void follow();
  void drop();
  void cancelDrag();
  void drawBrick(Canvas& canvas) const;
  double dragFromX_ = 0, dragFromY_ = 0;
  double pressX_ = 0, pressY_ = 0;
  bool aimOutside_ = false;  // lifted where a release takes it away
};

}  // namespace bf
