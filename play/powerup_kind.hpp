#pragma once

#include <array>

namespace bf {

// What a falling capsule holds, or what a brick drops when it breaks. The
// numbers are the ones dumps write.
enum class PowerUpKind {
  None = 0,  // a brick that drops nothing of its own
  Star = 1,
  Lasers,
  Multiball,
  StickyBat,
  Expand,
  Shrink,
  Slow,
  Fast,
  Fireball,
};

// The power-ups a brick may drop by chance (everything but the star).
constexpr std::array<PowerUpKind, 8> kChancePowerUps{
    PowerUpKind::Lasers, PowerUpKind::Multiball, PowerUpKind::StickyBat, PowerUpKind::Expand,
    PowerUpKind::Shrink, PowerUpKind::Slow,      PowerUpKind::Fast,      PowerUpKind::Fireball,
};

}  // namespace bf
