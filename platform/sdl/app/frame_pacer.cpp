#include "platform/sdl/app/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace bf {

namespace {

// A display refresh is never exactly 1/60 s: a frame that is due within this
// fraction of a frame runs now, so a 60 Hz display shows one frame per
// refresh instead of alternating between none and two.
constexpr double kSnap = 0.1;
// Longer gaps (a debugger, a dragged window) are not caught up.
constexpr double kMaxGapSeconds = 0.25;

}  // namespace

FramePacer::FramePacer(double frameSeconds, int maxFramesPerTick)
    : frame_(frameSeconds), maxFrames_(std::max(1, maxFramesPerTick)) {}

int FramePacer::tick(double elapsedSeconds) {
  owed_ += std::clamp(elapsedSeconds, 0.0, kMaxGapSeconds);
  int frames = 0;
  while (frames < maxFrames_ && owed_ >= frame_ * (1 - kSnap)) {
    owed_ -= frame_;
    ++frames;
  }
  if (frames == maxFrames_ && owed_ >= frame_) owed_ = std::fmod(owed_, frame_);
  return frames;
}

double FramePacer::untilNextFrame() const {
  return std::max(0.0, frame_ * (1 - kSnap) - owed_);
}

int framesLeftToRun(int due, long ran, long lastFrame) {
  if (lastFrame < 0) return due;
  return static_cast<int>(std::clamp<long>(lastFrame - ran, 0, due));
}

}  // namespace bf
