#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/audio/mixer.hpp"

struct stb_vorbis;

namespace bf {

// A WAV file decoded and converted to the mixer's float at `rate`, mono
// kept mono; null if the file is missing or unreadable.
std::shared_ptr<const Clip> loadWav(const std::string& path, int rate);

// An Ogg Vorbis file decoded while it plays, converted to the mixer's
// stereo float at `rate`: a whole piece of music never sits in memory.
class VorbisStream : public SampleStream {
 public:
  // Null if the file is missing or not Ogg Vorbis.
  static std::unique_ptr<VorbisStream> open(const std::string& path, bool loop, int rate);
  ~VorbisStream() override;
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  std::size_t read(float* out, std::size_t frames) override;

 private:
  VorbisStream(stb_vorbis* file, SDL_AudioStream* convert, int channels, bool loop);
  void decodeMore();

  stb_vorbis* file_;
  SDL_AudioStream* convert_;
  int channels_;
  bool loop_;
  bool finished_ = false;
  std::size_t length_ = 0;  // in output frames; 0 if the file does not say
  std::size_t played_ = 0;
  std::vector<float> buffer_;
};

}  // namespace bf
