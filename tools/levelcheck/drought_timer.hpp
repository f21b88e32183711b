#pragma once

namespace bf {

// The play spent in dry stretches: runs of more than kDryFrames frames in
// which no brick broke. A player who waits that long for a brick waits
// too long; the whole stretch counts, not just what lies past the limit.
class DroughtTimer {
 public:
  static constexpr long kDryFrames = 600;  // 10 seconds

  // The bricks still left to break in this frame; fewer than before is a break.
  void observe(long frame, int bricksLeft);
  // The play ends after this frame: its last stretch counts too.
  void finish(long lastFrame);

  long dryFrames() const { return dry_; }

 private:
  void closeStretch(long frame);

  long since_ = 0;  // the frame after the last break, or the first frame
  int bricksLeft_ = -1;
  long dry_ = 0;
};

}  // namespace bf
