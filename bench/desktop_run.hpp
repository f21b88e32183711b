#pragma once

#include <string>
#include <vector>

namespace bf {

// One run of the desktop game as a child process, with extra environment.
struct ChildRun {
  int exitCode = -1;
  double cpuSeconds = 0;  // user and system, every thread
  double peakResidentMb = 0;
  double startedUs = 0;  // the steady clock just before the child was started
  std::string output;    // what it printed on stdout
};

ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// A shown frame, as the game's frame log has it.
struct ShownFrame {
  double atUs = 0;
  int frames = 0;
  double runUs = 0, drawUs = 0, cpuUs = 0;
  long screenFrame = 0;  // frames the screen shown has run (0: it starts next pass)
  // Whether this pass ran a new screen's first frame.
  bool startsScreen() const { return screenFrame >= 1 && screenFrame <= frames; }
};

std::vector<ShownFrame> readFrameLog(const std::string& path);

}  // namespace bf
