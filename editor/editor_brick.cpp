#include "editor/editor_brick.hpp"

#include <cmath>

#include "editor/editor_control.hpp"
#include "editor/palette_tools.hpp"
#include "engine/canvas.hpp"
#include "engine/fields.hpp"

namespace bf {

namespace {

constexpr double kIndestructible = 2;
constexpr double kLiftFrame = 4, kLiftShadow = 10;
constexpr int kLiftColour = makeColour(255, 230, 90);
constexpr double kAwayAlpha = 0.4;

// The mark over a brick with an effect: its frame of spr_brick_frames.
int effectMark(BrickEffect effect) {
  if (effect == BrickEffect::LeftRight) return 5;
  if (effect == BrickEffect::UpDown) return 6;
  if (effect == BrickEffect::Hidden) return 7;
  return -1;
}

}  // namespace

int editorBrickShade(int type, Colour col) {
  return type == kIndestructible ? kWhite : col.rgb();
}

void drawLiftedFrame(Canvas& canvas, const Rect& b) {
  canvas.rect(b.left + kLiftShadow, b.top + kLiftShadow, b.right + kLiftShadow,
              b.bottom + kLiftShadow, false, kBlack, 0.45);
  const Rect o = b.grown(kLiftFrame);
  canvas.rect(o.left, o.top, o.right, b.top, false, kLiftColour, 1);
  canvas.rect(o.left, b.bottom, o.right, o.bottom, false, kLiftColour, 1);
  canvas.rect(o.left, b.top, b.left, b.bottom, false, kLiftColour, 1);
  canvas.rect(b.right, b.top, o.right, b.bottom, false, kLiftColour, 1);
}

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
    lifted = false;
    gs().editor.dragging = true;
    dragFromX_ = x;
    dragFromY_ = y;
    pressX_ = rt().input().x;
    pressY_ = rt().input().y;
  } else {
    applyTool(tool, col, effect);
  }
  control->takeColour(col.rgb());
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
  lifted = false;
  aimOutside_ = false;
  gs().editor.dragging = false;
  x = dragFromX_;
  y = dragFromY_;
  if (EditorControl* control = screen().first<EditorControl>()) control->rescore();
}

void EditorBrick::follow() {
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  const InputState& in = rt().input();
  if (control->touch && !lifted) {
    if (std::hypot(in.x - pressX_, in.y - pressY_) < kLiftAfter) return;
    lifted = true;
  }
  const double ax = control->aimX(in.x), ay = control->aimY(in.y);
  aimOutside_ = lifted && control->outsideForDrop(ax, ay);
  if (control->inPaintArea(ax, ay)) {
    const double nx = control->snapX(ax), ny = control->snapY(ay);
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
  // A finger that pressed a brick and lifted without moving leaves it be.
  const bool moved = !control->touch || lifted;
  lifted = false;
  aimOutside_ = false;
  if (moved && control->outsideForDrop(control->aimX(in.x), control->aimY(in.y))) remove();
  control->rescore();
}

// A lifted brick is drawn over the grid and the other bricks.
void EditorBrick::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (!lifted) drawBrick(canvas);
}

void EditorBrick::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (!lifted) return;
  drawLiftedFrame(canvas, box());
  drawBrick(canvas);
}

void EditorBrick::drawBrick(Canvas& canvas) const {
  const double alpha = aimOutside_ ? kAwayAlpha : 1;
  canvas.image({sprite, index, x, y, 1, 1, 0, editorBrickShade(index, col), alpha});
  const int mark = effectMark(effect);
  if (mark >= 0)
    canvas.image({spriteNamed("spr_brick_frames"), mark, x, y, 1, 1, 0, kWhite, alpha});
}

void EditorBrick::describe(Fields& out) const {
  out.number("index", index);
  out.number("col", col.rgb());
  out.text("effect", effectCode(effect));
  out.number("dragging", dragging);
  out.number("lifted", lifted);
}

}  // namespace bf
