/*
 * Measures frames and writes the timings as text when the log is destroyed. Environment variables
 * read at construction set it up, and shown() adds one entry per presented frame. Entries stay in
 * memory until the end, so file writing does not disturb the timings.
 */
#include "platform/sdl/app/frame_log.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bf {

namespace {

constexpr std::size_t kExpectedEntries = 1 << 16;  // 18 minutes at 60 frames a second

double microseconds(FrameLog::Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double processCpuUs() {
  return static_cast<double>(std::clock()) * 1e6 / CLOCKS_PER_SEC;
}

}  // namespace

FrameLog::FrameLog() : start_(Clock::now()) {
  if (const char* path = std::getenv("BRICKFALL_FRAME_LOG")) path_ = path;
  // Only the first character is looked at, and it must be 1.
  if (const char* exit = std::getenv("BRICKFALL_FIRST_FRAME_EXIT")) exitAfterFirst_ = *exit == '1';
  if (on()) entries_.reserve(kExpectedEntries);  // no allocation while measuring
}

FrameLog::~FrameLog() {
  if (on() && !path_.empty()) write();
}

void FrameLog::shown(int frames, Clock::time_point ran, Clock::time_point drew,
                     Clock::time_point presented, long screenFrame) {
  if (!on()) return;
  // Tested before the entry is added, so the message is printed once.
  if (exitAfterFirst_ && entries_.empty()) {
    const double at = microseconds(presented.time_since_epoch());
    std::printf("first frame shown at %.0f\n", at);
    // Flushed so that a program reading through a pipe gets the line at once.
    std::fflush(stdout);
  }
  entries_.push_back({microseconds(presented - start_), microseconds(drew - ran),
                      microseconds(presented - drew), processCpuUs(), frames, screenFrame});
}

void FrameLog::write() const {
  std::FILE* out = std::fopen(path_.c_str(), "w");
  if (out == nullptr) return;
  for (const Entry& e : entries_)
    std::fprintf(out, "%.0f %d %.0f %.0f %.0f %ld\n", e.at, e.frames, e.runUs, e.drawUs, e.cpuUs,
                 e.screenFrame);
  std::fclose(out);
}

}  // namespace bf
