#pragma once

namespace bf {

// The fixed step: real time accumulates and is spent in whole frames of
// 1/60 s. A slow machine runs a few frames per display refresh to keep up,
// but never more than `maxFramesPerTick`, so a stall does not snowball.
class FramePacer {
 public:
  explicit FramePacer(double frameSeconds, int maxFramesPerTick = 4);

  // Adds the real time since the last tick; returns the frames to run now.
  int tick(double elapsedSeconds);
  // Seconds until the next frame is due.
  double untilNextFrame() const;
  // Forgets the time owed (after a pause).
  void reset() { owed_ = 0; }

 private:
  double frame_;
  int maxFrames_;
  double owed_ = 0;
};

// Of the frames due, those a run of a set length (`lastFrame`, or -1: no
// end) still has to run after `ran`, so that the last of them, the one
// drawn, is its last frame.
int framesLeftToRun(int due, long ran, long lastFrame);

}  // namespace bf
