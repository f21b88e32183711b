#pragma once

namespace bf {

// The game's ms clock: the platform's, standing still while play is paused,
// so power-ups, lasers and the time taken for a level do not run on under
// the pause panel.
class PauseClock {
 public:
  double now(double platformMs) const { return (paused_ ? pausedAt_ : platformMs) - pausedTotal_; }
  bool paused() const { return paused_; }
  void pause(double platformMs) {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = platformMs;
  }
  // What it holds, for a replay to start from.
  struct Parts {
    bool paused = false;
    double pausedAt = 0, pausedTotal = 0;
  };
  Parts parts() const { return {paused_, pausedAt_, pausedTotal_}; }
  static PauseClock from(const Parts& p) {
    PauseClock c;
    c.paused_ = p.paused;
    c.pausedAt_ = p.pausedAt;
    c.pausedTotal_ = p.pausedTotal;
    return c;
  }
  void resume(double platformMs) {
    if (!paused_) return;
    paused_ = false;
    if (platformMs > pausedAt_) pausedTotal_ += platformMs - pausedAt_;
  }

 private:
  bool paused_ = false;
  double pausedAt_ = 0;
  double pausedTotal_ = 0;
};

}  // namespace bf
