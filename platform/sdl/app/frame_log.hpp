#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bf {

// Measurements of the main loop for the benchmarks, asked for through the
// environment (and off otherwise):
//   BRICKFALL_FRAME_LOG=FILE  at the end, one line per shown frame, times in
//     microseconds: <since start> <frames run> <running them> <drawing and
//     presenting> <CPU the process has used so far> <frames the screen shown
//     has run, so that a screen's first frame can be told apart>
//   BRICKFALL_FIRST_FRAME_EXIT=1  ends the game once its first frame is shown,
//     printing "first frame shown at <microseconds of the steady clock>".
class FrameLog {
 public:
  using Clock = std::chrono::steady_clock;

  FrameLog();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // The page in the browser is measured from outside (bench/web_*.mjs).
#ifdef __EMSCRIPTEN__
  bool on() const {
    return false;
  }
#else
  bool on() const {
    return !path_.empty() || exitAfterFirst_;
  }
#endif
  // One pass of the loop that showed a frame: when it began running the
  // frames that were due, when it began drawing, when the frame was shown.
  void shown(int frames, Clock::time_point ran, Clock::time_point drew, Clock::time_point presented,
             long screenFrame);
  bool wantsExit() const {
    return exitAfterFirst_ && !entries_.empty();
  }

 private:
  struct Entry {
    double at, runUs, drawUs, cpuUs;
    int frames;
    long screenFrame;
  };
  void write() const;

  std::string path_;
  bool exitAfterFirst_ = false;
  Clock::time_point start_;
  std::vector<Entry> entries_;
};

}  // namespace bf
