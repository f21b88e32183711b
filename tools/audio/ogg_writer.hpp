// Ogg Vorbis encoding with libvorbisenc.
#pragma once

#include <cstdint>
#include <string_view>

#include "recording.hpp"

namespace audio {

// Stereo at 44100 Hz, variable bit rate at `quality` (-0.1 .. 1). The stream's
// serial number comes from `title`, so the same track always gives the same bytes.
Bytes encodeOgg(const Stereo& samples, float quality, std::string_view title);

}  // namespace audio
