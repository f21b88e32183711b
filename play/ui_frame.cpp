#include "play/ui_frame.hpp"

#include <algorithm>

#include "engine/sprite.hpp"

namespace bf {

namespace {

// One row of the frame's image stretched over the rows from `from` to `to`
// of the window; half a texel tall, so that filtering reads that row alone.
void stretchRow(Canvas& canvas, const UiFrame& frame, double row, double from, double to) {
  const Sprite& s = *frame.sprite;
  const double height = 1.0 / std::max(1, s.density);
  const double left = frame.x - s.originX * frame.xscale;
  canvas.imagePart({&s, frame.frame, 0, row, s.width, height, left, from, frame.tint, frame.alpha,
                    frame.xscale, (to - from) / height});
}

}  // namespace

// On a window of another shape than the play area, the frame goes on to the
// window's edges: the parts that reach the play area's top continue up with
// their top row, those that reach its bottom continue down with their
// bottom row.
void UiFrame::continueIntoMargins(Canvas& canvas) const {
  if (sprite == nullptr) return;
  const Rect view = canvas.view();
  const double top = y - sprite->originY * yscale;
  const double bottom = top + sprite->height * yscale;
  const bool above = view.top < 0 && top <= 0;
  const bool below = view.bottom > Canvas::kHeight && bottom >= Canvas::kHeight;
  if (!above && !below) return;
  canvas.setBeyondPlayArea(true);
  if (above) stretchRow(canvas, *this, 0, view.top, top);
  if (below)
    stretchRow(canvas, *this, sprite->height - 1.0 / std::max(1, sprite->density), bottom,
               view.bottom);
  canvas.setBeyondPlayArea(false);
}

}  // namespace bf
