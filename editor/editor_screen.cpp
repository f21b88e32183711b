#include "editor/editor_screen.hpp"

#include "editor/button_clear.hpp"
#include "editor/button_load.hpp"
#include "editor/button_redo.hpp"
#include "editor/button_save.hpp"
#include "editor/button_share.hpp"
#include "editor/button_test.hpp"
#include "editor/button_undo.hpp"
#include "editor/editor_control.hpp"
#include "editor/editor_d.hpp"
#include "editor/editor_l.hpp"
#include "editor/editor_r.hpp"
#include "editor/editor_u.hpp"
#include "editor/goto_game.hpp"
#include "engine/screen.hpp"

namespace bf {

namespace {

constexpr double kFirstRowY = 100, kSecondRowY = 176;

// The field takes y 246..1246, the palette y 1346..1436 and the sliders
// y 1452..1580 left of x 752. The file and history buttons stand in a row
// under the score and the level number, "test", "share" and the arrows in a
// second row above the field, and "play" in the bottom right corner beside
// the sliders: all clear of each other.
void layoutDesktop(Screen& screen) {
  screen.spawn<ButtonLoad>(20, kFirstRowY);
  screen.spawn<ButtonSave>(190, kFirstRowY);
  screen.spawn<ButtonUndo>(360, kFirstRowY);
  screen.spawn<ButtonRedo>(530, kFirstRowY);
  screen.spawn<ButtonClear>(700, kFirstRowY);
  screen.spawn<ButtonTest>(20, kSecondRowY);
  screen.spawn<ButtonShare>(190, kSecondRowY);
  screen.spawn<EditorL>(600, kSecondRowY);
  screen.spawn<EditorU>(674, kSecondRowY);
  screen.spawn<EditorD>(748, kSecondRowY);
  screen.spawn<EditorR>(822, kSecondRowY);
  screen.spawn<GotoGame>(780, 1500);
}

// On a touch screen every control is a target a finger can hit: the texts
// in a thin band at the top, then two rows of seven targets above the
// field; the palette and the sliders fill the band under it.
template <class Button>
void place(Screen& screen, int column, int row) {
  constexpr double w = 137, h = EditorLayout::kTouchTarget, top = 28;
  const Rect target{w * column, top + h * row, w * (column + 1), top + h * (row + 1)};
  screen.spawn<Button>(0, 0).fitInto(target);
}

void layoutTouch(Screen& screen) {
  place<ButtonLoad>(screen, 0, 0);
  place<ButtonSave>(screen, 1, 0);
  place<ButtonUndo>(screen, 2, 0);
  place<ButtonRedo>(screen, 3, 0);
  place<ButtonClear>(screen, 4, 0);
  place<ButtonTest>(screen, 5, 0);
  place<ButtonShare>(screen, 6, 0);
  place<GotoGame>(screen, 0, 1);
  place<EditorL>(screen, 3, 1);
  place<EditorU>(screen, 4, 1);
  place<EditorD>(screen, 5, 1);
  place<EditorR>(screen, 6, 1);
}

}  // namespace

void layoutEditor(Screen& screen) {
  screen.spawn<EditorControl>(0, 0);
  if (screen.rt().services().device.touch())
    layoutTouch(screen);
  else
    layoutDesktop(screen);
}

}  // namespace bf
