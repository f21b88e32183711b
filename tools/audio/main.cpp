// make_audio OUTDIR: synthesises every sound of Brickfall into OUTDIR/sounds
// (WAV) and OUTDIR/music (Ogg Vorbis). The same program always writes the same
// samples. make_audio --check DIR measures those files and fails on faults.
#include <cstring>
#include <filesystem>
#include <iostream>

#include "analyse.hpp"
#include "music.hpp"
#include "ogg_writer.hpp"
#include "sfx.hpp"
#include "wav_file.hpp"

namespace {

bool writeAll(const std::filesystem::path& out) {
  std::filesystem::create_directories(out / "sounds");
  std::filesystem::create_directories(out / "music");
  bool ok = true;
  for (const audio::SoundEffect& sound : audio::soundEffects())
    ok &= audio::writeBytes(out / "sounds" / (std::string(sound.name) + ".wav"),
                            audio::encodeWav(sound.render()));
  for (const audio::MusicTrack& track : audio::musicTracks()) {
    const audio::Bytes ogg =
        audio::encodeOgg(audio::renderSong(track.compose()), track.oggQuality, track.name);
    ok &= audio::writeBytes(out / "music" / (std::string(track.name) + ".ogg"), ogg);
  }
  if (!ok) std::cerr << "make_audio: could not write into " << out << '\n';
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
    const int failures = audio::checkAssets(argv[2], std::cout);
    if (failures > 0) std::cout << failures << " file(s) failed\n";
    return failures > 0 ? 1 : 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: make_audio OUTDIR | make_audio --check DIR\n";
    return 2;
  }
  return writeAll(argv[1]) ? 0 : 1;
}
