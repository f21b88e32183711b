// Ogg Vorbis decoding with stb_vorbis, for checking what the game will play.
#pragma once

#include <optional>

#include "recording.hpp"

namespace audio {

std::optional<Recording> decodeOgg(const Bytes& bytes);

}  // namespace audio
