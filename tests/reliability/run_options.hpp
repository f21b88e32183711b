#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bf::reliability {

// The command line of the soak and monkey programs.
struct RunOptions {
  long frames = 0;
  std::uint64_t seed = 1;
  bool verbose = false;  // a line per level or phase
  // The campaign levels the run must reach; it fails when it misses one.
  int firstLevel = 1, lastLevel = 64;
};

// --frames N, --seed N, --levels A-B and --verbose; an error message for
// anything else.
std::optional<std::string> parseRunOptions(int argc, char** argv, RunOptions& options);

}  // namespace bf::reliability
