/*
 * Gives the frame its image and depth, and draws it over its own shadow.
 */
#include "levelselect/level_frame.hpp"

#include "levelselect/drop_shadow.hpp"

namespace bf {

void LevelFrame::onCreate() {
  depth = kDepth;
  sprite = spriteNamed("spr_level_frame");
}

void LevelFrame::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  drawWithDropShadow(canvas, *this);
}

}  // namespace bf
