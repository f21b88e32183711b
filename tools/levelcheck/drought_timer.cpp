#include "tools/levelcheck/drought_timer.hpp"

namespace bf {

void DroughtTimer::observe(long frame, int bricksLeft) {
  if (bricksLeft_ >= 0 && bricksLeft < bricksLeft_) {
    closeStretch(frame);
    since_ = frame + 1;
  }
  bricksLeft_ = bricksLeft;
}

void DroughtTimer::finish(long lastFrame) {
  closeStretch(lastFrame);
  since_ = lastFrame + 1;
}

// The stretch from since_ up to and including `frame`.
void DroughtTimer::closeStretch(long frame) {
  const long length = frame - since_ + 1;
  if (length > kDryFrames) dry_ += length;
}

}  // namespace bf
