// The desktop game itself, in a real window (run it under Xvfb for software
// GL; scripts/bench.sh does):
//   bench_desktop startup GAME [RUNS]          start-up to the first shown frame
//   bench_desktop play GAME LEVEL SECONDS [WxH]   autoplay: CPU, frame pacing, memory
//   bench_desktop title GAME SECONDS [WxH]        the title screen, nothing pressed
// GAME is the brickfall program. Figures are printed as
// "figure <name> <value>" lines, like the other benchmark programs.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_game.hpp"
#include "desktop_run.hpp"
#include "frame_samples.hpp"

namespace bf {

namespace {

constexpr int kDefaultStartupRuns = 15;
constexpr double kSettleSeconds = 1;  // start-up screens come first
constexpr double kLeadInSeconds = 5;  // the start-up screen and a second of the level
constexpr double kFrameMs = 1000.0 / 60;

void figure(const char* name, double value) {
  std::printf("figure %s %.6g\n", name, value);
}

std::vector<std::string> gameArgs(const std::string& game, const std::string& dataDir) {
  return {game, "--data-dir", dataDir, "--assets", benchAssetsDir()};
}

int startup(const std::string& game, int runs) {
  FrameSamples ms, resident;
  for (int i = 0; i < runs; ++i) {
    test::TempDir data;
    const ChildRun run = runChild(gameArgs(game, data.path()), {"BRICKFALL_FIRST_FRAME_EXIT=1"});
    double shownUs = 0;
    if (std::sscanf(run.output.c_str(), "first frame shown at %lf", &shownUs) != 1) {
      std::fprintf(stderr, "bench_desktop: the game showed no frame (exit %d)\n", run.exitCode);
      return 1;
    }
    ms.add((shownUs - run.startedUs) / 1000);
    resident.add(run.peakResidentMb);
  }
  figure("startup/first_frame_median_ms", ms.median());
  figure("startup/first_frame_min_ms", ms.quantile(0));
  figure("startup/first_frame_max_ms", ms.max());
  figure("startup/peak_resident_mb", resident.median());
  return 0;
}

// The level's first frame (the first screen to start a second or more
// into the run, or where the game reaches its level sooner, the last to
// start before), and the start of the measured window, a second later.
struct PlayWindow {
  std::size_t level = 0, first = 0;
};

PlayWindow playWindow(const std::vector<ShownFrame>& shown) {
  const double origin = shown.front().atUs;
  PlayWindow w;
  std::size_t earlier = 0;
  while (w.level < shown.size() &&
         !(shown[w.level].startsScreen() && shown[w.level].atUs - origin >= kSettleSeconds * 1e6)) {
    if (shown[w.level].startsScreen()) earlier = w.level;
    ++w.level;
  }
  if (w.level == shown.size()) w.level = earlier;
  w.first = w.level;
  while (w.first + 1 < shown.size() && shown[w.first].atUs < shown[w.level].atUs + 1e6) ++w.first;
  return w;
}

// Level 0 is the title screen, left alone; any other is played by the bot.
int play(const std::string& game, const std::string& level, double seconds,
         const std::string& windowSize) {
  test::TempDir data;
  const std::string log = data.path() + "/frames.log";
  const std::string save = data.path() + "/save";
  std::filesystem::create_directory(save);
  std::vector<std::string> args = gameArgs(game, save);
  const long frames = static_cast<long>((seconds + kLeadInSeconds) * 60);
  if (level != "0") args.insert(args.end(), {"--autoplay", "--level", level});
  args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!windowSize.empty()) args.insert(args.end(), {"--window", windowSize});
  const ChildRun run = runChild(args, {"BRICKFALL_FRAME_LOG=" + log});
  const std::vector<ShownFrame> shown = readFrameLog(log);
  const PlayWindow window = shown.empty() ? PlayWindow{} : playWindow(shown);
  const std::size_t first = window.first;
  if (run.exitCode != 0 || first + 2 >= shown.size()) {
    std::fprintf(stderr, "bench_desktop: the game did not run (exit %d)\n", run.exitCode);
    return 1;
  }
  const ShownFrame& a = shown[first];
  const ShownFrame& b = shown.back();
  const double wallUs = b.atUs - a.atUs;
  // A screen's first frame makes its textures; it is reported on its own.
  FrameSamples gaps, update, draw;
  double worstStart = 0;
  int late = 0, ran = 0, starts = 0;
  for (std::size_t i = first + 1; i < shown.size(); ++i) {
    const double gapMs = (shown[i].atUs - shown[i - 1].atUs) / 1000;
    ran += shown[i].frames;
    if (shown[i].startsScreen()) {
      ++starts;
      worstStart = std::max(worstStart, gapMs);
      continue;
    }
    gaps.add(gapMs);
    if (gapMs > 2 * kFrameMs) ++late;
    update.add(shown[i].runUs / 1000);
    draw.add(shown[i].drawUs / 1000);
  }
  figure("play/cpu_percent_of_one_core", 100 * (b.cpuUs - a.cpuUs) / wallUs);
  figure("play/measured_seconds", wallUs / 1e6);
  figure("play/frames_per_second", ran / (wallUs / 1e6));
  figure("play/worst_frame_gap_ms", gaps.max());
  figure("play/frames_later_than_two_refreshes", late);
  figure("play/frame_gap_median_ms", gaps.median());
  figure("play/frame_gap_p99_ms", gaps.quantile(0.99));
  figure("play/update_median_ms", update.median());
  figure("play/draw_and_present_median_ms", draw.median());
  figure("play/draw_and_present_p99_ms", draw.quantile(0.99));
  figure("play/screens_started_in_window", starts);
  figure("play/screen_start_worst_gap_ms", worstStart);
  if (window.level > 0)
    figure("play/level_start_gap_ms",
           (shown[window.level].atUs - shown[window.level - 1].atUs) / 1000);
  figure("play/peak_resident_mb", run.peakResidentMb);
  return 0;
}

}  // namespace

}  // namespace bf

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup" && argc >= 3)
    return bf::startup(argv[2], argc > 3 ? std::stoi(argv[3]) : bf::kDefaultStartupRuns);
  if (mode == "play" && argc >= 5)
    return bf::play(argv[2], argv[3], std::stod(argv[4]), argc > 5 ? argv[5] : "");
  if (mode == "title" && argc >= 4)
    return bf::play(argv[2], "0", std::stod(argv[3]), argc > 4 ? argv[4] : "");
  std::fprintf(stderr,
               "usage: bench_desktop startup GAME [RUNS]\n"
               "       bench_desktop play GAME LEVEL SECONDS [WxH]\n"
               "       bench_desktop title GAME SECONDS [WxH]\n");
  return 2;
}
