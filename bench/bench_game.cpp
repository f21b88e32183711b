/*
 * Runs the real game on headless services so that benchmarks can time its frames. The constructor
 * loads the assets, builds the host and steps until the wanted screen is up. After that a caller
 * may let the bot set the input, then calls runFrame and present in that order.
 */
#include "bench_game.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "shell/game_state.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

constexpr long kMaxStartFrames = 600;
constexpr auto kMaxPreparing = std::chrono::seconds(60);

}  // namespace

std::string benchAssetsDir() {
  return BRICKFALL_BENCH_ASSETS;
}

// Members are built in the order the class declares them, so dir_, log_, storage_ and clock_ must
// stay declared ahead of the members that take them here.
BenchGame::BenchGame(Canvas& canvas, double level, std::uint64_t seed)
    : storage_(dir_.path()),
      random_(seed),
      analytics_(storage_, clock_),
      ads_(log_),
      canvas_(canvas) {
  log_.quiet = true;
  const GameHooks hooks = makeGameHooks();
  assets_.load(benchAssetsDir(), hooks.assets, log_);
  host_ = std::make_unique<GameHost>(
      Services{canvas, audio_, storage_, clock_, random_, log_, prompt_, browser_, device_,
               analytics_, ads_, assets_.sprites, assets_.fonts},
      hooks, benchAssetsDir(), level);
  const std::string wanted = level > 0 ? kRoomMainGame : kRoomIntro;
  // Frames spent waiting for images still being prepared (on another
  // thread; longer for a GL's textures) do not count against the start.
  const auto giveUp = std::chrono::steady_clock::now() + kMaxPreparing;
  for (long i = 0; i < kMaxStartFrames && screen().name() != wanted; ++i) {
    step();
    if (canvas_.imagesBeingPrepared() > 0 && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // Cancels the loop's increment, so this frame is free. Once giveUp passes, frames count
      // again and the loop ends within 600 more.
      --i;
    }
  }
  if (screen().name() != wanted) throw std::runtime_error("the game never reached " + wanted);
}

BenchGame::~BenchGame() = default;

GameState& BenchGame::state() {
  return static_cast<GameState&>(host_->state());
}

void BenchGame::autoplay() {
  host_->autoplay(input_);
}

void BenchGame::runFrame() {
  // Advanced first, so the step sees the new frame's time.
  ++clock_.frames;
  host_->runtime().step(input_, &canvas_);
}

void BenchGame::present() {
  canvas_.endFrame();
  input_.endFrame();
}

}  // namespace bf
