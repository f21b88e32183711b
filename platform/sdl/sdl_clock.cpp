/*
 * Tells the milliseconds since construction, less the time spent paused; during a pause the
 * reading stands still.
 */
#include "platform/sdl/sdl_clock.hpp"

#include <SDL.h>

namespace bf {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()),
      ticksPerMs_(static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0) {}

double SdlClock::since(std::uint64_t ticks) const {
  return static_cast<double>(ticks - start_ - pausedTotal_) / ticksPerMs_;
}

double SdlClock::ms() const {
  return since(paused() ? pausedAt_ : SDL_GetPerformanceCounter());
}

void SdlClock::pause() {
  if (!paused()) pausedAt_ = SDL_GetPerformanceCounter();
}

void SdlClock::resume() {
  if (!paused()) return;
  // A pause from tick 100 to tick 250 adds 150, so the reading goes on from where it stopped.
  pausedTotal_ += SDL_GetPerformanceCounter() - pausedAt_;
  pausedAt_ = 0;
}

}  // namespace bf
