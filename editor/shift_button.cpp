#include "editor/shift_button.hpp"

#include "editor/editor_brick.hpp"

namespace bf {

void ShiftButton::onCreate() {
  sprite = spriteNamed("spr_editor_shift");
  frame = arrow_;
  mask = Rect{0, 0, kSize, kSize};
}

void ShiftButton::onPointerReleasedOn() {
  screen().forEach<EditorBrick>([this](EditorBrick& brick) {
    brick.x += dx_;
    brick.y += dy_;
  });
}

}  // namespace bf
