#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.hpp"

namespace bf::reliability {

// The levels with portals, played in turn by the autoplay bot with extra
// balls thrown in while a ball flies between portals, checking every frame
// that no free ball sits inside a solid.
class PortalSoak {
 public:
  PortalSoak(long frames, std::uint64_t seed, bool verbose);

  void run();
  long frames() const { return frames_; }
  long attempts() const { return attempts_; }
  long multiballs() const { return multiballs_; }
  double deepest() const { return deepest_; }
  const std::vector<int>& levels() const { return levels_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void playAttempt(int level, long frameLimit);
  void fault(int level, long frame, const std::string& what);

  long budget_;
  std::uint64_t seed_;
  bool verbose_;
  Random random_;
  std::vector<int> levels_;
  long frames_ = 0, attempts_ = 0, multiballs_ = 0;
  double deepest_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace bf::reliability
