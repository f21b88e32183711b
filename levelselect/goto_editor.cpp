#include "levelselect/goto_editor.hpp"

#include "levelselect/ratemeapp.hpp"
#include "shell/screens.hpp"

namespace bf {

void GotoEditor::onCreate() {
  BaseLabel::onCreate();
  depth = -20;
}

// Blocked while the rate prompt is up, like the tabs and the arrows.
void GotoEditor::onPointerHeldOn() {
  if (screen().exists<RateMeApp>() || !firstFrameOfHold()) return;
  rt().gotoScreen(kRoomEditor);
}

}  // namespace bf
