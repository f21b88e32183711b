#include "levelselect/backward_destination.hpp"

#include "levelselect/drop_shadow.hpp"
#include "levelselect/forward_destination.hpp"

namespace bf {

void BackwardDestination::onCreate() {
  depth = -20;
  sprite = spriteNamed("spr_arrow");
  constexpr double s = ForwardDestination::kScale;
  constexpr Rect arrow = ForwardDestination::kArrow;
  xscale = yscale = -s;
  mask = Rect{-arrow.right * s, -arrow.bottom * s, -arrow.left * s, -arrow.top * s};
}

void BackwardDestination::onPointerReleasedOn() {
  stepDestination(*this, -1);
}

// The shadow's top-left corner stands at (x - |w| + 10, y - |h| + 10), w and
// h being the turned image's size: 10 px right of and below the arrow, like
// every other shadow of the screen.
void BackwardDestination::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  drawWithDropShadow(canvas, *this);
}

}  // namespace bf
