// Decoded audio as the checker sees it: one sample vector per channel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "buffer.hpp"

namespace audio {

struct Recording {
  int sampleRate = kSampleRate;
  std::vector<Mono> channels;
  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

using Bytes = std::vector<std::uint8_t>;

bool writeBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes readBytes(const std::filesystem::path& path);

}  // namespace audio
