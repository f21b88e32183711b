/*
 * Starts test play once per press, on the hold's first frame; without an editor nothing happens.
 */
#include "editor/button_test.hpp"

#include "editor/editor_control.hpp"

namespace bf {

void ButtonTest::onCreate() {
  BaseLabel::onCreate();
  label = "test";
}

void ButtonTest::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  if (EditorControl* control = screen().first<EditorControl>()) control->testPlay();
}

}  // namespace bf
