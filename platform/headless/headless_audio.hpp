#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace bf {

// Records what the game plays. Looped sounds exist until stopped; one-shot
// sounds are over at once.
class HeadlessAudio : public Audio {
 public:
  struct Call {
    std::string name;
    bool loop;
    SoundHandle handle;
  };

  SoundHandle play(std::string_view name, bool loop) override;
  void stop(SoundHandle handle) override { playing_.erase(handle); }
  bool exists(SoundHandle handle) const override { return playing_.count(handle) > 0; }

  const std::vector<Call>& calls() const { return calls_; }
  int count(std::string_view name) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::set<SoundHandle> playing_;
  SoundHandle next_ = 1;
};

}  // namespace bf
