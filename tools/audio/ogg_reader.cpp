#include "ogg_reader.hpp"

// The implementation is compiled once, in stb_vorbis_impl.cpp.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace audio {

std::optional<Recording> decodeOgg(const Bytes& bytes) {
  int error = 0;
  stb_vorbis* vorbis =
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (vorbis == nullptr) return std::nullopt;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  Recording recording;
  recording.sampleRate = static_cast<int>(info.sample_rate);
  recording.channels.resize(static_cast<std::size_t>(info.channels));
  // Floats rather than shorts, so a peak over full scale shows instead of being clamped.
  constexpr int kChunk = 4096;
  std::vector<Mono> chunk(recording.channels.size(), Mono(kChunk));
  std::vector<float*> pointers;
  for (Mono& channel : chunk) pointers.push_back(channel.data());
  while (true) {
    const int got = stb_vorbis_get_samples_float(vorbis, info.channels, pointers.data(), kChunk);
    if (got <= 0) break;
    for (std::size_t c = 0; c < chunk.size(); ++c)
      recording.channels[c].insert(recording.channels[c].end(), chunk[c].begin(),
                                   chunk[c].begin() + got);
  }
  stb_vorbis_close(vorbis);
  return recording;
}

}  // namespace audio
