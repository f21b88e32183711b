// The voices the songs are played on. Each renders one note, tail included,
// starting and ending at zero.
#pragma once

#include <cstdint>

#include "buffer.hpp"

namespace audio {

enum class Instrument {
  // The in-play track: a bright arcade band.
  Kick,
  Snare,
  ClosedHat,
  OpenHat,
  Bass,
  Lead,
  Arp,
  Pad,
  // The title track: a soft lounge band.
  SoftKick,
  Brush,
  Shaker,
  SoftBass,
  Keys,
  Flute,
  Mallet,
};

struct NoteToPlay {
  double heldSeconds;
  int pitch;
  float velocity;
  std::uint64_t seed;  // for the noise in drums and breath
};

Mono playNote(Instrument instrument, const NoteToPlay& note);

}  // namespace audio
