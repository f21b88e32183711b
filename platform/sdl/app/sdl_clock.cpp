/*
 * Turns performance counter ticks into milliseconds of play: finished pauses are summed in
 * pausedTotal_ and subtracted, and while a pause is open the reading stays at the tick where it
 * began.
 */
#include "platform/sdl/app/sdl_clock.hpp"

#include <SDL.h>

#include <algorithm>

namespace bf {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()),
      runningSince_(start_),
      ticksPerMs_(static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0) {}

double SdlClock::since(std::uint64_t ticks) const {
  return static_cast<double>(ticks - start_ - pausedTotal_) / ticksPerMs_;
}

double SdlClock::ms() const {
  return since(paused() ? pausedAt_ : SDL_GetPerformanceCounter());
}

// A pause cannot begin before the clock last ran again, nor end before it
// began.
void SdlClock::pause(std::uint64_t at) {
  if (!paused()) pausedAt_ = std::max(at, runningSince_);
}

void SdlClock::resume(std::uint64_t at) {
  // Without this, pausedAt_ would be 0 and the whole counter value would be added to pausedTotal_.
  if (!paused()) return;
  runningSince_ = std::max(at, pausedAt_);
  pausedTotal_ += runningSince_ - pausedAt_;
  pausedAt_ = 0;
}

void SdlClock::pause() {
  pause(SDL_GetPerformanceCounter());
}

void SdlClock::resume() {
  resume(SDL_GetPerformanceCounter());
}

}  // namespace bf
