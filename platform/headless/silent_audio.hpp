#pragma once

#include "engine/services.hpp"

namespace bf {

// Sounds that play nowhere: the game makes its calls, nothing is recorded,
// so a long run keeps no list of them.
class SilentAudio : public Audio {
 public:
  SoundHandle play(std::string_view, bool) override { return kNoSound; }
  void stop(SoundHandle) override {}
  bool exists(SoundHandle) const override { return false; }
};

}  // namespace bf
