#pragma once

#include "shell/game_entity.hpp"

namespace bf {

constexpr int kLossBuzzMs = 120;  // the ball is lost
constexpr int kCatchBuzzMs = 30;  // a power-up is caught

// Whether motion is calmed: the player's own choice, or else what the
// device prefers (the browser's prefers-reduced-motion).
inline bool reducedMotion(const GameEntity& e) {
  switch (e.gs().settings.reducedMotion) {
    case ReducedMotion::On:
      return true;
    case ReducedMotion::Off:
      return false;
    case ReducedMotion::AsDevice:
      break;
  }
  return e.services().device.prefersReducedMotion();
}

// A short buzz, while vibration is on.
inline void buzz(const GameEntity& e, int ms) {
  if (e.gs().settings.vibration) e.services().device.vibrate(ms);
}

}  // namespace bf
