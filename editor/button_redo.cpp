/*
 * One press redoes one step, however long it is held; without an editor nothing happens.
 */
#include "editor/button_redo.hpp"

#include "editor/editor_control.hpp"

namespace bf {

void ButtonRedo::onCreate() {
  BaseLabel::onCreate();
  label = "redo";
}

void ButtonRedo::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  if (EditorControl* control = screen().first<EditorControl>()) control->redo();
}

}  // namespace bf
