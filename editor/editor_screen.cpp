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
#include "editor/more_panel.hpp"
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

// On a touch screen every control is drawn a finger's size: the texts in a
// thin band at the top, a row of seven buttons above the field, the palette
// under it; "clear", "play" and the arrows (with the sliders) wait on the
// "more" panel, hidden until it opens.
void layoutTouch(Screen& screen) {
  screen.spawn<ButtonLoad>(0, 0).fillPlate(EditorLayout::toolbar(0));
  screen.spawn<ButtonSave>(0, 0).fillPlate(EditorLayout::toolbar(1));
  screen.spawn<ButtonShare>(0, 0).fillPlate(EditorLayout::toolbar(2));
  screen.spawn<ButtonUndo>(0, 0).fillPlate(EditorLayout::toolbar(3));
  screen.spawn<ButtonRedo>(0, 0).fillPlate(EditorLayout::toolbar(4));
  screen.spawn<ButtonTest>(0, 0).fillPlate(EditorLayout::toolbar(5));
  screen.spawn<ButtonMore>(0, 0).fillPlate(EditorLayout::toolbar(6));
  screen.spawn<ButtonClear>(0, 0).fillPlate(EditorLayout::panelRow(4, 80, 320));
  screen.spawn<GotoGame>(0, 0).fillPlate(EditorLayout::panelRow(4, 360, 600));
  screen.spawn<EditorL>(0, 0).fitInto(EditorLayout::shiftArrow(0));
  screen.spawn<EditorU>(0, 0).fitInto(EditorLayout::shiftArrow(1));
  screen.spawn<EditorD>(0, 0).fitInto(EditorLayout::shiftArrow(2));
  screen.spawn<EditorR>(0, 0).fitInto(EditorLayout::shiftArrow(3));
  for (Entity* e : MorePanel::members(screen)) e->visible = false;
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
