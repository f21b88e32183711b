#include "editor/editor_select.hpp"

#include <algorithm>

#include "editor/editor_control.hpp"
#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"

namespace bf {

namespace {

constexpr int kFirstRowCells = 8;
constexpr double kLeft = 90, kPitch = 100;
constexpr double kFirstRowY = 1346, kSecondRowY = 1396;
// The chosen cell's frame: a solid band around the cell, thick enough to
// show as 3 pixels in the smallest window (480x800, half the game's units).
constexpr double kFrameWidth = 6;
constexpr double kTileRadius = 16;
constexpr int kTileRim = makeColour(70, 80, 120), kTileFace = makeColour(30, 34, 58);

}  // namespace

double EditorSelect::cellX(int index) {
  const int place = index < kFirstRowCells ? index : index - kFirstRowCells;
  return kLeft + kPitch * place;
}

double EditorSelect::cellY(int index) {
  return index < kFirstRowCells ? kFirstRowY : kSecondRowY;
}

void EditorSelect::onCreate() {
  sprite = spriteNamed("spr_editor_select");
  mask = Rect{0, 0, kWidth, kHeight};
}

// A brick carried over the palette does not change the tool.
void EditorSelect::onPointerHeldOn() {
  EditorControl* control = screen().first<EditorControl>();
  if (control != nullptr && control->carrying()) return;
  if (control != nullptr) control->toolChosen();
  screen().forEach<EditorSelect>([](EditorSelect& cell) { cell.selected = false; });
  selected = true;
  gs().editor.brickIndex = index;
}

void EditorSelect::onUpdate() {
  frame = index;
  if (const EditorControl* control = screen().first<EditorControl>()) col = control->sliderColour();
}

// The image grows with the target up to half as large again, centred in it.
void EditorSelect::fitInto(const Rect& target) {
  scale = std::min(kMaxScale, std::min(target.width() / kWidth, target.height() / kHeight));
  x = target.left + (target.width() - kWidth * scale) / 2;
  y = target.top + (target.height() - kHeight * scale) / 2;
  mask = target.moved(-x, -y);
}

void EditorSelect::tapTargets(std::vector<Rect>& out) const {
  if (tiled)
    out.push_back(box());
  else
    out.push_back({x, y, x + kWidth * scale, y + kHeight * scale});
}

void EditorSelect::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const double w = kWidth * scale, h = kHeight * scale;
  if (tiled) {
    // The chosen tile's rim is the red frame, inside the tile.
    const Rect tile = box();
    fillRoundedRect(canvas, tile, kTileRadius, selected ? kRed : kTileRim, 1);
    const double rim = selected ? kFrameWidth : 3;
    fillRoundedRect(canvas, tile.grown(-rim), kTileRadius - rim, kTileFace, 1);
  } else if (selected) {
    const double l = x - kFrameWidth, t = y - kFrameWidth;
    const double r = x + w + kFrameWidth, b = y + h + kFrameWidth;
    canvas.rect(l, t, r, y, false, kRed, 1);
    canvas.rect(l, y + h, r, b, false, kRed, 1);
    canvas.rect(l, y, x, y + h, false, kRed, 1);
    canvas.rect(x + w, y, r, y + h, false, kRed, 1);
  }
  canvas.image({sprite, index, x, y, scale, scale, 0, col, 1});
}

void EditorSelect::describe(Fields& out) const {
  out.number("index", index);
  out.number("col", col);
  out.number("selected", selected);
}

}  // namespace bf
