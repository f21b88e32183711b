#pragma once

#include "shell/game_entity.hpp"

namespace bf {

constexpr int kLossBuzzMs = 120;  // the ball is lost
constexpr int kCatchBuzzMs = 30;  // a power-up is caught

// Whether motion is calmed: the player's own choice, or else what the
// device prefers (the browser's prefers-reduced-motion).
inline bool reducedMotion(ReducedMotion chosen, bool devicePrefers) {
  switch (chosen) {
    case ReducedMotion::On:
      return true;
    case ReducedMotion::Off:
      return false;
    case ReducedMotion::AsDevice:
      break;
  }
  return devicePrefers;
}
inline bool reducedMotion(GameEntity& e) {
  return reducedMotion(e.gs().settings.reducedMotion, e.services().device.prefersReducedMotion());
}
// The same as a frame is drawn.
inline bool reducedMotion(const GameEntity& e, const DrawView& view) {
  return reducedMotion(e.gs().settings.reducedMotion, view.prefersReducedMotion());
}

// A short buzz, while vibration is on.
inline void buzz(GameEntity& e, int ms) {
  if (e.gs().settings.vibration) e.services().device.vibrate(ms);
}

}  // namespace bf
