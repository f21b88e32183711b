/*
 * Asks the editor to clear once per press, on the hold's first frame, however long it lasts.
 */
#include "editor/button_clear.hpp"

#include "editor/editor_control.hpp"

namespace bf {

void ButtonClear::onCreate() {
  BaseLabel::onCreate();
  label = "clear";
}

void ButtonClear::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  if (EditorControl* control = screen().first<EditorControl>()) control->askToClear();
}

}  // namespace bf
