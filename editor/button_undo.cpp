/*
 * One press undoes one step, however long it is held; without an editor nothing happens.
 */
#include "editor/button_undo.hpp"

#include "editor/editor_control.hpp"

namespace bf {

void ButtonUndo::onCreate() {
  BaseLabel::onCreate();
  label = "undo";
}

void ButtonUndo::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  if (EditorControl* control = screen().first<EditorControl>()) control->undo();
}

}  // namespace bf
