#include "editor/shift_button.hpp"

#include <algorithm>

#include "editor/editor_brick.hpp"
#include "editor/editor_control.hpp"

namespace bf {

void ShiftButton::onCreate() {
  sprite = spriteNamed("spr_editor_shift");
  frame = arrow_;
  mask = Rect{0, 0, kSize, kSize};
}

namespace {

// The plate in the image, rim and all.
constexpr Rect kPlate{3, 2, 61, 59};

}  // namespace

void ShiftButton::fitInto(const Rect& target) {
  const double s = std::min(target.width() / kPlate.width(), target.height() / kPlate.height());
  xscale = yscale = s;
  x = target.left + (target.width() - kPlate.width() * s) / 2 - kPlate.left * s;
  y = target.top + (target.height() - kPlate.height() * s) / 2 - kPlate.top * s;
  mask = target.moved(-x, -y);
}

void ShiftButton::tapTargets(std::vector<Rect>& out) const {
  out.push_back({x + kPlate.left * xscale, y + kPlate.top * yscale, x + kPlate.right * xscale,
                 y + kPlate.bottom * yscale});
}

// A shift that would push a brick out of the field is refused as a whole,
// so no brick ends up under a button; bricks already outside (from a file)
// do not hold it back. A brick carried onto the button and let go there
// shifts nothing.
void ShiftButton::onPointerReleasedOn() {
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr || control->carrying()) return;
  const std::vector<EditorBrick*> bricks = screen().all<EditorBrick>();
  for (const EditorBrick* brick : bricks) {
    if (control->inField(brick->x, brick->y) && !control->inField(brick->x + dx_, brick->y + dy_)) {
      control->showNotice("A brick would leave the field");
      return;
    }
  }
  for (EditorBrick* brick : bricks) {
    brick->x += dx_;
    brick->y += dy_;
  }
  control->rescore();
}

}  // namespace bf
