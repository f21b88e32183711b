/*
 * Acts on the first frame of a hold, without waiting for the release: turn 0 changes room, other
 * values go to MyLevelsControl as a page step.
 */
#include "levelselect/my_levels_button.hpp"

#include "levelselect/my_levels_control.hpp"
#include "shell/screens.hpp"

namespace bf {

void MyLevelsButton::onCreate() {
  BaseLabel::onCreate();
}

void MyLevelsButton::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  playSound("menu_click");
  if (turn == 0) {
    rt().gotoScreen(kRoomIntro);
    return;
  }
  if (MyLevelsControl* control = screen().first<MyLevelsControl>()) control->turnPage(turn);
}

}  // namespace bf
