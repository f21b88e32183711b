#include "levelselect/goto_my_levels.hpp"

#include "levelselect/ratemeapp.hpp"
#include "shell/screens.hpp"

namespace bf {

void GotoMyLevels::onCreate() {
  BaseLabel::onCreate();
  depth = -20;
}

// Blocked while the rate prompt is up, like every button of the title.
void GotoMyLevels::onPointerHeldOn() {
  if (screen().exists<RateMeApp>() || !firstFrameOfHold()) return;
  rt().gotoScreen(kRoomMyLevels);
}

}  // namespace bf
