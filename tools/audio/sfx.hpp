// The game's one-shot sound effects, one function each.
#pragma once

#include <span>
#include <string_view>

#include "buffer.hpp"

namespace audio {

struct SoundEffect {
  std::string_view name;  // the file is sounds/NAME.wav
  Mono (*render)();
  double longestSeconds;  // how long the game can afford it to ring
};

std::span<const SoundEffect> soundEffects();

Mono woodHit();
Mono crack();
Mono brickHit();
Mono brickHit2();
Mono starSfx();
Mono jumpSfx();
Mono fallSfx();
Mono laser();
Mono menuClick();
Mono hitHeavy();

}  // namespace audio
