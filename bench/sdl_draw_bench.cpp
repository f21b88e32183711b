// The play screen's drawing on the game's SDL canvas over SDL's software
// renderer, in a window of the dummy video driver: what building one frame's
// batches from the game's drawing costs (all passes, the HUD with its
// outlined texts, the particles), how many render submissions the frame
// takes, and apart from those, what the software renderer then takes to
// rasterise and present it. Then how often a frame writes each pixel of a
// 720x1280 window (the fill), in the busiest play and on the title screen
// with nothing pressed, counting every quad's covered area, clipped, on
// the software renderer and on SDL's GL one (the machine's GL, in a window
// of the offscreen video driver), which draws a changed frame whole. And
// what the play field's side frame costs drawn plain and mirrored, as the
// right wall is, moved a unit each frame so that it is drawn anew.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "allocation_count.hpp"
#include "busy_play.hpp"
#include "engine/font.hpp"
#include "engine/sprite.hpp"
#include "frame_samples.hpp"
#include "metered_canvas.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/sdl/input/sdl_prompt.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"
#include "software_window.hpp"

namespace bf {

namespace {

using Clock = MeteredCanvas::Clock;

constexpr int kWindowWidth = 480, kWindowHeight = 800;  // the game's own window
constexpr int kFillWidth = 720, kFillHeight = 1280;     // a phone's

double microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

void report(benchmark::State& state, const std::string& prefix, const FrameSamples& samples) {
  state.counters[prefix + "median_us"] = samples.median();
  state.counters[prefix + "p99_us"] = samples.quantile(0.99);
  state.counters[prefix + "max_us"] = samples.max();
}

void BM_SdlPlayDrawing(benchmark::State& state) {
  SoftwareWindow window{kWindowWidth, kWindowHeight};
  StreamLog log;
  log.quiet = true;
  FontBank fonts;
  fonts.load(benchAssetsDir() + "/fonts/game.ttf", log);
  SdlCanvas sdl(window.renderer(), fonts, log);
  MeteredCanvas canvas(&sdl);
  BusyPlay busy(canvas, densestShippedLevel(benchAssetsDir()));
  FrameSamples building, rasterising, submissions, allocations;
  for (auto _ : state) {
    busy.prepareFrame();
    const long allocated = allocationsSoFar();
    busy.game().runFrame();
    const auto built = Clock::now();
    allocations.add(static_cast<double>(allocationsSoFar() - allocated));
    busy.game().present();
    const auto shown = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(built - canvas.drawingBegan()).count());
    building.add(microseconds(built - canvas.drawingBegan()));
    rasterising.add(microseconds(shown - built));
    submissions.add(sdl.submissionsLastFrame());
  }
  report(state, "build_", building);
  report(state, "software_raster_", rasterising);
  state.counters["submissions_median"] = submissions.median();
  state.counters["submissions_max"] = submissions.max();
  state.counters["allocations_median"] = allocations.median();
  state.counters["allocations_mean"] = allocations.mean();
}
BENCHMARK(BM_SdlPlayDrawing)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

struct FillSamples {
  FrameSamples total, backdrop, composed;
  void add(const FillCount& f) {
    total.add(f.total());
    backdrop.add(f.backdrop + f.composed + f.straight);
    composed.add(f.composed);
  }
  void report(benchmark::State& state) const {
    state.counters["per_window_pixel_mean"] = total.mean();
    state.counters["per_window_pixel_max"] = total.max();
    state.counters["backdrop_mean"] = backdrop.mean();
    state.counters["composed_mean"] = composed.mean();
  }
};

template <typename Window>
struct FillRig {
  Window window{kFillWidth, kFillHeight};
  StreamLog log;
  FontBank fonts;
  std::unique_ptr<SdlCanvas> sdl;
  FillRig() {
    log.quiet = true;
    fonts.load(benchAssetsDir() + "/fonts/game.ttf", log);
    sdl = std::make_unique<SdlCanvas>(window.renderer(), fonts, log);
    sdl->meterFill(true);
  }
};

template <typename Window>
void fillPlay(benchmark::State& state) {
  FillRig<Window> rig;
  BusyPlay busy(*rig.sdl, densestShippedLevel(benchAssetsDir()));
  FillSamples fill;
  for (auto _ : state) {
    busy.prepareFrame();
    busy.game().step();
    fill.add(rig.sdl->fillLastFrame());
  }
  fill.report(state);
}

void BM_FillPlay(benchmark::State& state) {
  fillPlay<SoftwareWindow>(state);
}
BENCHMARK(BM_FillPlay)->Unit(benchmark::kMillisecond)->Iterations(600);
void BM_FillPlayGl(benchmark::State& state) {
  fillPlay<GlWindow>(state);
}
BENCHMARK(BM_FillPlayGl)->Unit(benchmark::kMillisecond)->Iterations(600);

// The title as the player first sees it: the backdrop drifting, nothing pressed.
template <typename Window>
void fillTitle(benchmark::State& state) {
  FillRig<Window> rig;
  BenchGame game(*rig.sdl, 0);
  FillSamples fill;
  for (auto _ : state) {
    game.step();
    fill.add(rig.sdl->fillLastFrame());
  }
  fill.report(state);
}

void BM_FillTitle(benchmark::State& state) {
  fillTitle<SoftwareWindow>(state);
}
BENCHMARK(BM_FillTitle)->Unit(benchmark::kMillisecond)->Iterations(600);
void BM_FillTitleGl(benchmark::State& state) {
  fillTitle<GlWindow>(state);
}
BENCHMARK(BM_FillTitleGl)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_SideFrame(benchmark::State& state) {
  const bool mirrored = state.range(0) != 0;
  SoftwareWindow window{kFillWidth, kFillHeight};
  StreamLog log;
  log.quiet = true;
  FontBank fonts;
  SpriteBank sprites;
  if (!sprites.load(benchAssetsDir() + "/images", log)) throw std::runtime_error("no sprites");
  const Sprite& side = sprites.get("spr_ui_frame_side");
  SdlCanvas sdl(window.renderer(), fonts, log);
  FrameSamples drawing;
  int n = 0;
  for (auto _ : state) {
    sdl.beginFrame();
    const double x = (mirrored ? 960 : 0) - (n++ % 2);
    sdl.image({&side, 0, x, 0, mirrored ? -1.0 : 1.0, 1, 0, kWhite, 1});
    const auto began = Clock::now();
    sdl.endFrame();
    drawing.add(microseconds(Clock::now() - began));
  }
  report(state, "end_frame_", drawing);
}
BENCHMARK(BM_SideFrame)
    ->ArgName("mirrored")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// The prompt's field with the longest answer it takes (a pasted share
// code of 8 KB): only the end that fits is drawn, and finding it must not
// cost more than the answer's length.
void BM_PromptLongAnswer(benchmark::State& state) {
  StreamLog log;
  log.quiet = true;
  FontBank fonts;
  if (!fonts.load(benchAssetsDir() + "/fonts/game.ttf", log)) throw std::runtime_error("no font");
  SdlPrompt prompt(fonts, nullptr);
  prompt.ask("load", std::string(8192, 'W'), [](std::optional<std::string>) {});
  RecordingCanvas canvas;
  FrameSamples drawing;
  for (auto _ : state) {
    canvas.clear();
    const auto began = Clock::now();
    prompt.draw(canvas, 0);
    drawing.add(microseconds(Clock::now() - began));
  }
  report(state, "draw_", drawing);
}
BENCHMARK(BM_PromptLongAnswer)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

}  // namespace bf
