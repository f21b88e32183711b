// The SDL canvas drawing the game's own frames, the same frames every run:
// the level-64 autoplay and the title left alone, at 480x800 and 720x1280,
// on SDL's software renderer in a window of the dummy video driver. Each
// frame's CPU time (this thread's) is measured whole and for endFrame alone
// (compose, changes, submit), with the share of frames drawn in parts or
// not at all. Two builds of the canvas are compared with it by
// bench/render_ab.sh.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "bench_game.hpp"
#include "engine/font.hpp"
#include "frame_samples.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"
#include "software_window.hpp"

namespace bf {

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kMostStarts = 5;

double threadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The level's frames (0: the title's) in a window of that size.
void gameFrames(benchmark::State& state, int level, int width, int height) {
  SoftwareWindow window(width, height);
  StreamLog log;
  log.quiet = true;
  FontBank fonts;
  fonts.load(benchAssetsDir() + "/fonts/game.ttf", log);
  SdlCanvas canvas(window.renderer(), fonts, log);
  // The game waits at its start for images made ready on another thread,
  // which a loaded machine may hold back past the game's patience: then it
  // starts again, on the canvas that has them by now.
  std::unique_ptr<BenchGame> started;
  for (int tries = 1; started == nullptr; ++tries) {
    try {
      started = std::make_unique<BenchGame>(canvas, level);
    } catch (const std::runtime_error&) {
      if (tries == kMostStarts) throw;
    }
  }
  BenchGame& game = *started;
  auto frame = [&] {
    if (level > 0) game.autoplay();
    game.runFrame();
    const double drawn = threadCpuUs();
    game.present();
    return threadCpuUs() - drawn;
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const long inParts = canvas.framesDrawnInParts(), unchanged = canvas.framesUnchanged();
  FrameSamples whole, endFrame;
  for (auto _ : state) {
    const double began = threadCpuUs();
    const double ended = frame();
    const double took = threadCpuUs() - began;
    state.SetIterationTime(took / 1e6);
    whole.add(took);
    endFrame.add(ended);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["frame_cpu_mean_us"] = whole.mean();
  state.counters["frame_cpu_median_us"] = whole.median();
  state.counters["end_frame_cpu_mean_us"] = endFrame.mean();
  state.counters["end_frame_cpu_median_us"] = endFrame.median();
  state.counters["drawn_in_parts_percent"] =
      100 * static_cast<double>(canvas.framesDrawnInParts() - inParts) / frames;
  state.counters["not_drawn_percent"] =
      100 * static_cast<double>(canvas.framesUnchanged() - unchanged) / frames;
}
void BM_Play480x800(benchmark::State& state) {
  gameFrames(state, 64, 480, 800);
}
void BM_Title480x800(benchmark::State& state) {
  gameFrames(state, 0, 480, 800);
}
void BM_Play720x1280(benchmark::State& state) {
  gameFrames(state, 64, 720, 1280);
}
void BM_Title720x1280(benchmark::State& state) {
  gameFrames(state, 0, 720, 1280);
}
BENCHMARK(BM_Play480x800)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);
BENCHMARK(BM_Title480x800)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);
BENCHMARK(BM_Play720x1280)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);
BENCHMARK(BM_Title720x1280)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);

}  // namespace

}  // namespace bf
