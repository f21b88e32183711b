#include "editor/goto_game.hpp"

#include "shell/screens.hpp"

namespace bf {

void GotoGame::onCreate() {
  BaseLabel::onCreate();
  label = "play";
}

void GotoGame::onPointerHeldOn() {
  rt().gotoScreen(kRoomIntro);
}

}  // namespace bf
