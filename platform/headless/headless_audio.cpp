/*
 * Lists each play call under a fresh handle; one-shots never enter the playing set, so exists is
 * false for them.
 */
#include "platform/headless/headless_audio.hpp"

namespace bf {

SoundHandle HeadlessAudio::play(std::string_view name, bool loop) {
  const SoundHandle h = next_++;
  calls_.push_back({std::string(name), loop, h});
  if (loop) playing_.insert(h);
  return h;
}

int HeadlessAudio::count(std::string_view name) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.name == name) ++n;
  return n;
}

}  // namespace bf
