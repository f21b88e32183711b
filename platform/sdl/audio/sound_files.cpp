/*
 * Turns sound files into samples at the mixer's rate, with an SDL audio stream doing the
 * conversion. A WAV is converted whole into a clip, while Ogg Vorbis is decoded in small blocks as
 * the mixer asks for frames. In both cases silence is added after the last real samples to push
 * them out of the converter, and the known length is then used to cut that silence off again.
 */
#include "platform/sdl/audio/sound_files.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>

namespace bf {

namespace {

constexpr int kDecodeFrames = 2048;
// SDL keeps the last few hundred frames of a resampled stream back even when
// flushed; silence put after the sound pushes them out.
constexpr int kTailPadFrames = 2048;

// Everything queued in `stream`, as floats. SDL hands a resampled stream
// out in pieces, so this reads until nothing more comes.
std::vector<float> drain(SDL_AudioStream* stream) {
  std::vector<float> out;
  // One piece holds 4096 floats. SDL answers in bytes, hence the division below; zero or an error
  // ends the loop.
  float piece[4096];
  for (;;) {
    const int got = SDL_AudioStreamGet(stream, piece, static_cast<int>(sizeof piece));
    if (got <= 0) break;
    out.insert(out.end(), piece, piece + static_cast<std::size_t>(got) / sizeof(float));
  }
  return out;
}

}  // namespace

std::shared_ptr<const Clip> loadWav(const std::string& path, int rate) {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &wav, &data, &length) == nullptr) return nullptr;
  // Bytes in one frame across all channels: 16-bit stereo gives 16 / 8 * 2 = 4. It is a divisor
  // further down, as is the frequency, so neither may be zero.
  const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  if (frameBytes <= 0 || wav.freq <= 0) {
    SDL_FreeWAV(data);
    return nullptr;
  }
  // The padding is in the file's own format, where silence need not be zero: unsigned 8-bit
  // samples rest at 128.
  const std::vector<Uint8> padding(static_cast<std::size_t>(kTailPadFrames) * frameBytes,
                                   wav.silence);
  const int channels = kMonoClips && wav.channels == 1 ? 1 : 2;
  SDL_AudioStream* convert =
      SDL_NewAudioStream(wav.format, wav.channels, wav.freq, AUDIO_F32SYS, channels, rate);
  std::shared_ptr<Clip> clip;
  if (convert != nullptr && SDL_AudioStreamPut(convert, data, static_cast<int>(length)) == 0 &&
      SDL_AudioStreamPut(convert, padding.data(), static_cast<int>(padding.size())) == 0 &&
      SDL_AudioStreamFlush(convert) == 0) {
    clip = std::make_shared<Clip>();
    clip->channels = channels;
    clip->samples = drain(convert);
    // The length the sound should have after conversion, without the padding: 1000 frames at 22050
    // Hz become 2000 at 44100, or 4000 floats in stereo.
    const double frames = static_cast<double>(length / frameBytes) * rate / wav.freq;
    const auto wanted = static_cast<std::size_t>(std::lround(frames)) * channels;
    if (clip->samples.size() > wanted) clip->samples.resize(wanted);
  }
  // Success and a failed conversion both come through here, so the converter and SDL's WAV buffer
  // are freed either way; after a failure clip is still null.
  if (convert != nullptr) SDL_FreeAudioStream(convert);
  SDL_FreeWAV(data);
  return clip;
}

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& path, bool loop, int rate) {
  int error = 0;
  stb_vorbis* file = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
  if (file == nullptr) return nullptr;
  const stb_vorbis_info info = stb_vorbis_get_info(file);
  SDL_AudioStream* convert =
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels),
                         static_cast<int>(info.sample_rate), AUDIO_F32SYS, 2, rate);
  if (convert == nullptr) {
    // No VorbisStream owns the file yet, so it has to be closed by hand. From the constructor on,
    // the destructor frees both file and converter.
    stb_vorbis_close(file);
    return nullptr;
  }
  auto stream = std::unique_ptr<VorbisStream>(new VorbisStream(file, convert, info.channels, loop));
  // The file counts its length in its own frames; it is scaled to output frames because read
  // counts played_ in those.
  const double frames = static_cast<double>(stb_vorbis_stream_length_in_samples(file)) * rate /
                        static_cast<double>(info.sample_rate);
  stream->length_ = static_cast<std::size_t>(std::lround(frames));
  return stream;
}

VorbisStream::VorbisStream(stb_vorbis* file, SDL_AudioStream* convert, int channels, bool loop)
    : file_(file),
      convert_(convert),
      channels_(channels),
      loop_(loop),
      buffer_(static_cast<std::size_t>(kDecodeFrames) * channels) {}

VorbisStream::~VorbisStream() {
  SDL_FreeAudioStream(convert_);
  stb_vorbis_close(file_);
}

// Feeds one decoded block to the converter, or finishes the stream when the file has run out.
void VorbisStream::decodeMore() {
  // Two empty reads in a row: the file has no audio at all.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The size passed is in floats, but the result counts frames, so it is multiplied by the
    // channels again below.
    const int frames = stb_vorbis_get_samples_float_interleaved(file_, channels_, buffer_.data(),
                                                                static_cast<int>(buffer_.size()));
    if (frames > 0) {
      SDL_AudioStreamPut(convert_, buffer_.data(),
                         frames * channels_ * static_cast<int>(sizeof(float)));
      return;
    }
    if (!loop_) break;
    // Back to the start and one more try. The converter is not flushed here, so the end of the
    // piece runs into its beginning without a gap.
    stb_vorbis_seek_start(file_);
  }
  const std::vector<float> padding(static_cast<std::size_t>(kTailPadFrames) * channels_, 0.0f);
  SDL_AudioStreamPut(convert_, padding.data(), static_cast<int>(padding.size() * sizeof(float)));
  SDL_AudioStreamFlush(convert_);
  // Stops read from asking for more; what the converter still holds can be taken out after this.
  finished_ = true;
}

std::size_t VorbisStream::read(float* out, std::size_t frames) {
  // A piece played once ends at its own length, not with the padding.
  if (!loop_ && length_ > 0) frames = std::min(frames, length_ - std::min(length_, played_));
  // In bytes of stereo output. With a length of 1000 and 900 already played, a request for 512
  // frames has been cut to 100, and the mixer takes that short read as the end.
  const int wanted = static_cast<int>(frames * 2 * sizeof(float));
  while (!finished_ && SDL_AudioStreamAvailable(convert_) < wanted) decodeMore();
  const int got = SDL_AudioStreamGet(convert_, out, wanted);
  const std::size_t n = got > 0 ? static_cast<std::size_t>(got) / (2 * sizeof(float)) : 0;
  played_ += n;
  return n;
}

}  // namespace bf
