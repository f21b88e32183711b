// 16-bit PCM WAV files.
#pragma once

#include <optional>

#include "recording.hpp"

namespace audio {

// Mono, 44100 Hz, 16-bit; samples beyond full scale are held at full scale.
Bytes encodeWav(const Mono& samples);
// Reads 16-bit PCM at any rate and channel count; nothing for anything else.
std::optional<Recording> decodeWav(const Bytes& bytes);

}  // namespace audio
