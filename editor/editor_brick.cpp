#include "editor/editor_brick.hpp"

#include "editor/editor_control.hpp"
#include "editor/palette_tools.hpp"
#include "engine/canvas.hpp"
#include "engine/fields.hpp"

namespace bf {

namespace {

constexpr double kIndestructible = 2;

// The mark over a brick with an effect: its frame of spr_brick_frames.
int effectMark(BrickEffect effect) {
  if (effect == BrickEffect::LeftRight) return 5;
  if (effect == BrickEffect::UpDown) return 6;
  if (effect == BrickEffect::Hidden) return 7;
  return -1;
}

}  // namespace

void EditorBrick::onCreate() {
  sprite = spriteNamed("spr_editor_brick");
  const EditorControl* control = screen().first<EditorControl>();
  const double w = control ? control->bWidth : EditorControl::kDefaultBrickWidth;
  const double h = control ? control->bHeight : EditorControl::kDefaultBrickHeight;
  mask = Rect{0, 0, w, h};
}

void EditorBrick::onPointerPressedOn() {
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  // A brick left under a button (from a file) does not take the button's taps.
  if (control->buttonAt(rt().input().x, rt().input().y)) return;
  const int tool = gs().editor.brickIndex;
  if (tool == kToolEraser) return;  // the controller erases under the pointer
  if (paintsBricks(tool)) {
    if (gs().editor.dragging) return;  // one brick at a time, even where loaded bricks overlap
    dragging = true;
    gs().editor.dragging = true;
    dragFromX_ = x;
    dragFromY_ = y;
  } else {
    applyTool(tool, col, effect);
  }
  control->takeColour(colourOf(col));
  control->rescore();
}

void EditorBrick::onPointerReleased() {
  if (dragging) drop();
}

void EditorBrick::onUpdate() {
  frame = index;
  if (!dragging) return;
  // A prompt takes the pointer, so the release may never come: the drag is
  // called off and the brick goes back to where it was picked up.
  if (services().prompt.isOpen() || !rt().input().held) {
    cancelDrag();
    return;
  }
  follow();
}

void EditorBrick::cancelDrag() {
  dragging = false;
  gs().editor.dragging = false;
  x = dragFromX_;
  y = dragFromY_;
  if (EditorControl* control = screen().first<EditorControl>()) control->rescore();
}

void EditorBrick::follow() {
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  const InputState& in = rt().input();
  if (control->inPaintArea(in.x, in.y)) {
    const double nx = control->snapX(in.x), ny = control->snapY(in.y);
    if (!screen().collides(*this, nx, ny, kKind)) {
      x = nx;
      y = ny;
    }
  }
  control->rescore();
}

void EditorBrick::drop() {
  dragging = false;
  gs().editor.dragging = false;
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  const InputState& in = rt().input();
  if (control->outsideForDrop(in.x, in.y)) remove();
  control->rescore();
}

void EditorBrick::drawShadow(Canvas& canvas) const {
  const int shade = index == kIndestructible ? kWhite : colourOf(col);
  canvas.image({sprite, index, x, y, 1, 1, 0, shade, 1});
  const int mark = effectMark(effect);
  if (mark >= 0) canvas.image({spriteNamed("spr_brick_frames"), mark, x, y, 1, 1, 0, kWhite, 1});
}

void EditorBrick::describe(Fields& out) const {
  out.number("index", index);
  out.number("col", col);
  out.text("effect", effectCode(effect));
  out.number("dragging", dragging);
}

}  // namespace bf
