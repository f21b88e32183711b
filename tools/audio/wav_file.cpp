/*
 * Converts between float samples and WAV bytes held in memory. Encoding appends a 44-byte header
 * and then the samples through the little-endian put helpers; decoding walks the chunks with the
 * matching get helpers. The get helpers do no bounds checks, so decodeWav tests a chunk's extent
 * before it reads the body.
 */
#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace audio {

namespace {

void put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void putTag(Bytes& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

std::uint32_t get16(const Bytes& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at] | (in[at + 1] << 8));
}

std::uint32_t get32(const Bytes& in, std::size_t at) {
  return get16(in, at) | get16(in, at + 2) << 16;
}

bool tagAt(const Bytes& in, std::size_t at, std::string_view tag) {
  return at + 4 <= in.size() && std::equal(tag.begin(), tag.end(), in.begin() + at);
}

std::int16_t quantise(float sample) {
  const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
  return static_cast<std::int16_t>(value);
}

}  // namespace

Bytes encodeWav(const Mono& samples) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  Bytes out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, so the header counts as 44 - 8 = 36.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * kChannels * kBytesPerSample);
  put16(out, kChannels * kBytesPerSample);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float sample : samples) put16(out, static_cast<std::uint16_t>(quantise(sample)));
  return out;
}

std::optional<Recording> decodeWav(const Bytes& in) {
  if (!tagAt(in, 0, "RIFF") || !tagAt(in, 8, "WAVE")) return std::nullopt;
  std::size_t channels = 0;
  Recording recording;
  bool formatOk = false;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::size_t size = get32(in, at + 4);
    const std::size_t body = at + 8;
    if (body + size > in.size()) return std::nullopt;
    if (tagAt(in, at, "fmt ") && size >= 16) {
      channels = get16(in, body + 2);
      recording.sampleRate = static_cast<int>(get32(in, body + 4));
      formatOk = get16(in, body) == 1 && get16(in, body + 14) == 16 && channels > 0;
    } else if (tagAt(in, at, "data")) {
      // An accepted format also guarantees a channel count above zero, which the division below
      // relies on.
      if (!formatOk) return std::nullopt;
      // A trailing partial frame is dropped: 10 bytes of stereo make 10 / 4 = 2 frames.
      const std::size_t frames = size / (2 * channels);
      recording.channels.assign(channels, Mono(frames));
      for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < channels; ++c) {
          const auto raw = static_cast<std::int16_t>(get16(in, body + 2 * (f * channels + c)));
          // Maps -32768 to exactly -1.0 and 32767 to just under 1.0.
          recording.channels[c][f] = static_cast<float>(raw) / 32768.0f;
        }
      return recording;
    }
    at = body + size + (size & 1);  // chunks are padded to even lengths
  }
  return std::nullopt;
}

}  // namespace audio
