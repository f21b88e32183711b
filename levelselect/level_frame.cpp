/*
 * Gives the entity its sprite and a depth beneath the tabs, then draws it through the shared
 * drop-shadow helper.
 */
#include "levelselect/level_frame.hpp"

#include "levelselect/drop_shadow.hpp"

namespace bf {

void LevelFrame::onCreate() {
  depth = kDepth;
  sprite = spriteNamed("spr_level_frame");
}

void LevelFrame::drawShadow(Canvas& canvas) const {
  drawWithDropShadow(canvas, *this);
}

}  // namespace bf
