// The cost of one frame of the busiest play there is, on a canvas that
// draws nothing: the whole frame, the part before drawing, the draw pass
// alone (every pass, the HUD and the particles, as far as the canvas calls),
// and the heap allocations each frame makes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_count.hpp"
#include "busy_play.hpp"
#include "frame_samples.hpp"
#include "metered_canvas.hpp"
#include "play/ball.hpp"
#include "play/powerup.hpp"

namespace bf {

namespace {

using Clock = MeteredCanvas::Clock;

double microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

void report(benchmark::State& state, const std::string& prefix, const FrameSamples& samples) {
  state.counters[prefix + "median_us"] = samples.median();
  state.counters[prefix + "p99_us"] = samples.quantile(0.99);
  state.counters[prefix + "max_us"] = samples.max();
}

// What the timed frames carried, to show the load was the one asked for:
// the scene as each frame began, and the drawing calls it made.
struct Load {
  FrameSamples balls, shots, particles, bricks, calls;
  void noteScene(BusyPlay& busy) {
    balls.add(busy.game().screen().count<Ball>());
    shots.add(busy.game().screen().count<Bullet>());
    particles.add(busy.liveParticles());
    bricks.add(busy.bricks());
  }
  void noteDrawing(const MeteredCanvas& canvas) { calls.add(canvas.callsThisFrame()); }
  void report(benchmark::State& state) const {
    state.counters["balls_min"] = balls.quantile(0);
    state.counters["laser_shots_max"] = shots.max();
    state.counters["particles_min"] = particles.quantile(0);
    state.counters["particles_median"] = particles.median();
    state.counters["bricks_median"] = bricks.median();
    state.counters["draw_calls_median"] = calls.median();
  }
};

void BM_PlayFrame(benchmark::State& state) {
  MeteredCanvas canvas;
  BusyPlay busy(canvas, densestShippedLevel(benchAssetsDir()));
  FrameSamples whole, beforeDrawing, drawing, allocations;
  Load load;
  for (auto _ : state) {
    busy.prepareFrame();
    load.noteScene(busy);
    const long allocated = allocationsSoFar();
    const auto start = Clock::now();
    busy.game().runFrame();
    const auto end = Clock::now();
    allocations.add(static_cast<double>(allocationsSoFar() - allocated));
    busy.game().present();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    whole.add(microseconds(end - start));
    beforeDrawing.add(microseconds(canvas.drawingBegan() - start));
    drawing.add(microseconds(end - canvas.drawingBegan()));
    load.noteDrawing(canvas);
  }
  report(state, "frame_", whole);
  report(state, "simulation_", beforeDrawing);
  report(state, "draw_pass_", drawing);
  state.counters["allocations_mean"] = allocations.mean();
  state.counters["allocations_median"] = allocations.median();
  state.counters["allocating_frames_percent"] = 100 * (1 - allocations.shareAtMost(0));
  state.counters["restarts"] = busy.restarts();
  load.report(state);
}
BENCHMARK(BM_PlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

}  // namespace bf
