// make_audio --check: measures every sound and track the way a listener would
// notice faults, and says which ones would click, clip, thump or gap.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "recording.hpp"

namespace audio {

enum class Use { OneShot, Loop };

struct Measurement {
  double seconds = 0.0;
  double peakDb = -200.0;
  double rmsDb = -200.0;
  double dcPercent = 0.0;  // the largest channel mean, in % of full scale
  double firstDb = -200.0;
  double lastDb = -200.0;
  // Loops: the step from the last sample back to the first, against the
  // largest step between neighbouring samples in the 10 ms either side.
  double joinStep = 0.0;
  double nearbyStep = 0.0;
  // Loops: the quieter of the first and last 50 ms, relative to the whole track.
  double edgeQuietnessDb = 0.0;
  double centroidHz = 0.0;
  double earlyPitchHz = 0.0;  // strongest frequency a quarter of the way in
  double latePitchHz = 0.0;   // and three quarters of the way in
};

struct Limits {
  static constexpr double kPeakDb = -1.0;
  static constexpr double kDcPercent = 0.5;
  static constexpr double kOneShotEdgeDb = -50.0;
  static constexpr double kJoinFloor = 0.002;  // a step this small never clicks
  static constexpr double kJoinOverNearby = 1.5;
  static constexpr double kEdgeQuietnessDb = -30.0;
  static constexpr double kShortestLoopSeconds = 60.0;
};

Measurement measure(const Recording& recording);
// What is wrong with a file used as `use`; empty when it is fine.
std::vector<std::string> problems(const Measurement& measurement, Use use);

// Checks DIR/sounds/*.wav as one-shots and DIR/music/*.ogg as loops, and that
// every sound and track the game asks for is there. Prints one line per file
// and returns how many files failed.
int checkAssets(const std::filesystem::path& directory, std::ostream& report);

}  // namespace audio
