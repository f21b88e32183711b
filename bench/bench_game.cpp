#include "bench_game.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "shell/game_state.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

constexpr long kMaxStartFrames = 600;

std::string makeScratchDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "brickfall-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace

ScratchDir::ScratchDir() : path_(makeScratchDir()) {}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string benchAssetsDir() {
  return BRICKFALL_BENCH_ASSETS;
}

BenchGame::BenchGame(Canvas& canvas, double level, std::uint64_t seed)
    : hooks_(makeGameHooks()),
      storage_(dir_.path()),
      random_(seed),
      analytics_(storage_, clock_),
      ads_(log_) {
  log_.quiet = true;
  sprites_.load(benchAssetsDir() + "/images", log_);
  fonts_.load(benchAssetsDir() + "/fonts/game.ttf", log_);
  services_.reset(new Services{canvas, audio_, storage_, clock_, random_, log_, prompt_, browser_,
                               device_, analytics_, ads_, sprites_, fonts_});
  state_ = hooks_.makeState(benchAssetsDir(), log_, level);
  runtime_ = std::make_unique<Runtime>(*services_, *state_);
  hooks_.addScreens(*runtime_);
  runtime_->start(hooks_.firstScreen);
  const std::string wanted = level > 0 ? kRoomMainGame : kRoomIntro;
  for (long i = 0; i < kMaxStartFrames && screen().name() != wanted; ++i) step();
  if (screen().name() != wanted) throw std::runtime_error("the game never reached " + wanted);
}

BenchGame::~BenchGame() = default;

GameState& BenchGame::state() {
  return static_cast<GameState&>(*state_);
}

void BenchGame::autoplay() {
  if (hooks_.autoplay) hooks_.autoplay(*runtime_, input_);
}

void BenchGame::runFrame() {
  ++clock_.frames;
  runtime_->step(input_, &services_->canvas);
}

void BenchGame::present() {
  services_->canvas.endFrame();
  input_.endFrame();
}

}  // namespace bf
