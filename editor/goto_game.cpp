/*
 * Labels the button "play" and, on the first frame of a hold, has EditorControl leave the editor.
 */
#include "editor/goto_game.hpp"

#include "editor/editor_control.hpp"

namespace bf {

void GotoGame::onCreate() {
  BaseLabel::onCreate();
  label = "play";
}

void GotoGame::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  if (EditorControl* control = screen().first<EditorControl>()) control->leave();
}

}  // namespace bf
