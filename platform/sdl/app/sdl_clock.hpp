#pragma once

#include <cstdint>

#include "engine/services.hpp"

namespace bf {

// Real milliseconds since the game started, not counting the time spent
// paused in the background.
class SdlClock : public Clock {
 public:
  SdlClock();
  double ms() const override;
  // `at` is a performance counter value, for a pause that began (or ended)
  // before it was handled; by default, now.
  void pause(std::uint64_t at);
  void resume(std::uint64_t at);
  void pause();
  void resume();
  bool paused() const { return pausedAt_ != 0; }

 private:
  double since(std::uint64_t ticks) const;

  std::uint64_t start_;
  std::uint64_t runningSince_;
  std::uint64_t pausedAt_ = 0;
  std::uint64_t pausedTotal_ = 0;
  double ticksPerMs_;
};

}  // namespace bf
