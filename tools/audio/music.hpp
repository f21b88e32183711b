// The game's two music tracks, written out as scores.
#pragma once

#include <span>
#include <string_view>

#include "sequencer.hpp"

namespace audio {

struct MusicTrack {
  std::string_view name;  // the file is music/NAME.ogg
  Song (*compose)();
  float oggQuality;  // libvorbis VBR quality, -0.1 .. 1
};

std::span<const MusicTrack> musicTracks();

// In play: driving arcade pop in A minor, 125 bpm, 32 bars.
Song inPlayMusic();
// Title and level select: a relaxed, swung tune in C major, 90 bpm, 24 bars.
Song titleMusic();

}  // namespace audio
