// What recording costs: a frame's input added to the record (every frame of
// the game does it), and the size of a player's three-minute run, moving
// the pointer all the time and as a player does (a steady bat between
// hits). And what 4x playback costs a step: four frames of the busiest
// play, with the drawing of one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench_game.hpp"
#include "engine/input_record.hpp"
#include "frame_samples.hpp"
#include "metered_canvas.hpp"
#include "play/replay_watch.hpp"
#include "shell/game_state.hpp"
#include "shell/replay_packing.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

constexpr long kThreeMinutes = 3 * 60 * 60;

// A finger on the bat: whole units, following a ball that comes and goes;
// `still` of the frames it rests.
InputState playerFrame(long frame, double still) {
  InputState in;
  const double phase = static_cast<double>(frame % 600) / 600;
  const bool resting = phase < still;
  in.x = std::round(480 + (resting ? 0 : 300 * std::sin(frame * 0.05)));
  in.y = std::round(1450 + (resting ? 0 : 8 * std::sin(frame * 0.013)));
  in.held = true;
  in.pressed = frame == 0;
  return in;
}

void BM_RecordInput(benchmark::State& state) {
  std::size_t moving = 0, typical = 0, movingPacked = 0, typicalPacked = 0;
  double nsPerFrame = 0;
  for (auto _ : state) {
    InputRecord all, some;
    const auto began = std::chrono::steady_clock::now();
    for (long f = 0; f < kThreeMinutes; ++f) all.add(playerFrame(f, 0));
    const auto took = std::chrono::steady_clock::now() - began;
    for (long f = 0; f < kThreeMinutes; ++f) some.add(playerFrame(f, 0.6));
    nsPerFrame = std::chrono::duration<double, std::nano>(took).count() / kThreeMinutes;
    moving = all.bytes().size();
    typical = some.bytes().size();
    movingPacked = packBytes(all.bytes()).size();
    typicalPacked = packBytes(some.bytes()).size();
    benchmark::DoNotOptimize(moving);
  }
  state.counters["add_ns_per_frame"] = nsPerFrame;
  state.counters["three_minutes_moving_bytes"] = static_cast<double>(moving);
  state.counters["three_minutes_typical_bytes"] = static_cast<double>(typical);
  // As a replay file holds them.
  state.counters["three_minutes_moving_packed_bytes"] = static_cast<double>(movingPacked);
  state.counters["three_minutes_typical_packed_bytes"] = static_cast<double>(typicalPacked);
}
BENCHMARK(BM_RecordInput)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bot's run of level 53 for up to three minutes (its pointer is not on
// the whole units a player's is), as a replay file holds it.
void BM_BotRunSize(benchmark::State& state) {
  MeteredCanvas canvas;
  std::size_t file = 0, recorded = 0;
  long frames = 0;
  for (auto _ : state) {
    BenchGame game(canvas, 53);
    Replay replay;
    for (long i = 0; i < kThreeMinutes; ++i) {
      game.autoplay();
      game.step();
      if (game.state().lastRun) break;
    }
    replay = game.state().lastRun ? *game.state().lastRun : Replay{};
    if (!game.state().lastRun) {
      replay.level = 53;
      replay.visit = game.runtime().visitSoFar();
    }
    frames = replay.visit.input.frames();
    file = encodeReplay(replay).size();
    recorded = replay.visit.input.bytes().size();
  }
  state.counters["bot_run_frames"] = static_cast<double>(frames);
  state.counters["bot_run_file_bytes"] = static_cast<double>(file);
  state.counters["bot_run_input_unpacked_bytes"] = static_cast<double>(recorded);
}
BENCHMARK(BM_BotRunSize)->Unit(benchmark::kMillisecond)->Iterations(1);

// Level 53 played by the bot for a while, then watched at 4x: the time of
// each step (four frames run, one drawn on a counting canvas).
void BM_Playback4x(benchmark::State& state) {
  MeteredCanvas canvas;
  BenchGame game(canvas, 53);
  for (int i = 0; i < 2400; ++i) {
    game.autoplay();
    game.step();
  }
  const ScreenVisit visit = game.runtime().visitSoFar();
  Replay replay;
  replay.level = 53;
  replay.visit = visit;
  replay.layoutHash = layoutHashOf(game.state().attempt.layout);
  replay.endFrame = 1 << 30;  // not to be met: the run goes on past the record
  FrameSamples steps;
  for (auto _ : state) {
    game.runtime().stopPlayback();
    game.state().watching.reset();
    if (watchReplay(game.runtime(), replay, kRoomIntro)) throw std::runtime_error("no playback");
    game.step();
    game.runtime().setPlaybackSpeed(4);
    while (!game.runtime().playbackEnded()) {
      const auto began = std::chrono::steady_clock::now();
      game.step();
      steps.add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began)
                    .count());
    }
  }
  state.counters["step_median_us"] = steps.median();
  state.counters["step_p99_us"] = steps.quantile(0.99);
}
BENCHMARK(BM_Playback4x)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace bf
