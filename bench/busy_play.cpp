/*
 * Holds a played level at a steady load for the benchmarks. restart makes a new game, notes its
 * brick count and plays the warm-up frames; after that prepareFrame tops up the scene and lets the
 * bot move, and the caller runs the frame itself. keepBusy does the topping up and returns false
 * once the level is over or left, which makes prepareFrame start a new game.
 */
#include "busy_play.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "bench_game.hpp"
#include "engine/random.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "shell/game_state.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

constexpr int kTopSpeed = 3;           // the ballSpeed step of the Fast power-up
constexpr double kRenewMs = 10000;     // power-ups renewed well before they run out
constexpr double kRebuildShare = 0.8;  // of the level's bricks still standing

}  // namespace

int densestShippedLevel(const std::string& assetsDir) {
  int best = 1;
  std::size_t most = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assetsDir + "/levels")) {
    if (entry.path().extension() != ".dat") continue;
    std::ifstream in(entry.path());
    std::string line;
    std::getline(in, line);
    const LevelFile file = parseLevel(line);
    // Files that do not parse are passed over, and on a tie the one met first is kept.
    if (file.error || file.records.size() <= most) continue;
    most = file.records.size();
    // The file's name is its level number: "12.dat" gives 12.
    best = std::stoi(entry.path().stem().string());
  }
  return best;
}

BusyPlay::BusyPlay(Canvas& canvas, int level) : canvas_(canvas), level_(level) {
  restart();
}

void BusyPlay::restart() {
  game_.reset();
  game_ = std::make_unique<BenchGame>(canvas_, level_);
  // Counted before the warm-up can break a brick, since keepBusy measures its share against this
  // number.
  fullBricks_ = bricks();
  ++restarts_;
  for (int i = 0; i < kWarmUpFrames && keepBusy(); ++i) {
    game_->autoplay();
    game_->step();
  }
}

void BusyPlay::prepareFrame() {
  if (!keepBusy()) restart();
  game_->autoplay();
}

int BusyPlay::bricks() const {
  return game_->screen().count<Brick>();
}

int BusyPlay::liveParticles() const {
  int n = 0;
  for (const auto& system : game_->screen().particleSystems()) n += system->liveCount();
  return n;
}

bool BusyPlay::keepBusy() {
  Screen& screen = game_->screen();
  if (screen.name() != kRoomMainGame || screen.exists<GameOver>() || screen.exists<GameWon>())
    return false;
  // With 100 bricks at the start, 80 still standing are left alone and 79 bring a rebuild.
  // keepBalls comes later, so it works on the balls as resetBall leaves them.
  if (bricks() < fullBricks_ * kRebuildShare) {
    createLevel(screen);
    resetBall(screen);
  }
  renewPowerups();
  keepBalls();
  keepParticles();
  return true;
}

void BusyPlay::renewPowerups() {
  GameState& state = game_->state();
  // Each call moves the deadline to 10 seconds ahead on the game's own clock.
  const double until = game_->ms() + kRenewMs;
  state.powerUps.ballSpeed = kTopSpeed;
  state.powerUps.ballTimer = until;
  state.powerUps.lasers = until;
  state.powerUps.stickyCount = 0;
}

void BusyPlay::keepBalls() {
  Screen& screen = game_->screen();
  screen.forEach<Ball>([](Ball& ball) { ball.stuck = 0; });
  const Bat* bat = screen.first<Bat>();
  Random& random = game_->runtime().services().random;
  for (int n = screen.count<Ball>(); n < kBalls; ++n) {
    Ball& ball = screen.spawn<Ball>(bat != nullptr ? bat->x : 480, Bat::kY - 60);
    // The angle is in radians from straight up: 0 gives (0, -1) and 1 gives about (0.84, -0.54).
    // The direction has length 1, and dy stays negative over the whole range, so a new ball sets
    // off away from the bat.
    const double angle = random.real(-1, 1);
    ball.dx = std::sin(angle);
    ball.dy = -std::cos(angle);
    ball.stuck = 0;
  }
}

void BusyPlay::keepParticles() {
  ControllerGame* controller = game_->screen().first<ControllerGame>();
  if (controller == nullptr || controller->barSparkles() == nullptr) return;
  Random& random = game_->runtime().services().random;
  // The count covers every particle system on the screen and is taken once; each pass then adds
  // one sparkle.
  for (int n = liveParticles(); n < kMinParticles; ++n)
    controller->barSparkles()->emit(controller->barSparkleType(), random.real(80, 880),
                                    random.real(250, 1300), 1, kYellow);
}

}  // namespace bf
