#include "levelselect/goto_editor.hpp"

#include "shell/screens.hpp"

namespace bf {

void GotoEditor::onCreate() {
  BaseLabel::onCreate();
  depth = -20;
}

void GotoEditor::onPointerHeldOn() {
  rt().gotoScreen(kRoomEditor);
}

}  // namespace bf
