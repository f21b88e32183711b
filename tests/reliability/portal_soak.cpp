/*
 * Searches for balls stuck in solids by letting the bot play the levels with portals over and
 * over. run() cycles through those levels until the frame budget is spent, and each attempt is a
 * new game in its own temporary directory. During play, power-ups are dropped onto the bat to
 * multiply the balls, and after every step the deepest overlap is measured and, beyond a
 * tolerance, recorded as a fault. The random source for the drops is separate from the seed given
 * to each game.
 */
#include "tests/reliability/portal_soak.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/game_hooks.hpp"
#include "platform/headless/headless_runner.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "play/level.hpp"
#include "play/powerup.hpp"
#include "shell/game_state.hpp"
#include "shell/screens.hpp"
#include "tests/support/ball_overlap.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf::reliability {

namespace {

constexpr long kAttemptFrames = 6000;  // then the next level
constexpr double kMaxOverlap = 2;      // px: what one sub-step may leave
constexpr int kMaxBalls = 8;
constexpr double kMultiballInFlight = 0.05;  // per frame while a ball flies
constexpr double kOtherPowerup = 0.002;      // per frame, any power-up

// A level counts only with two or more bricks of type 3, since a lone portal leads nowhere. Only
// the first line of each level file is read.
std::vector<int> portalLevels() {
  std::vector<int> levels;
  for (int level = 1; level <= kNumLevels; ++level) {
    std::ifstream in(std::string(BRICKFALL_TEST_ASSETS) + "/levels/" + std::to_string(level) +
                     ".dat");
    std::string line;
    std::getline(in, line);
    const LevelFile file = parseLevel(line);
    const auto portals = std::count_if(file.records.begin(), file.records.end(),
                                       [](const BrickRecord& r) { return r.type == 3; });
    if (portals >= 2) levels.push_back(level);
  }
  return levels;
}

bool anyInFlight(const Screen& screen) {
  bool flying = false;
  screen.forEach<Ball>([&](const Ball& b) { flying = flying || b.inFlight(); });
  return flying;
}

// Appears straight above the bat, at the bat's own x, so that it is caught almost at once.
void dropOnBat(Screen& screen, PowerUpKind type) {
  const Bat* bat = screen.first<Bat>();
  if (bat == nullptr) return;
  Powerup& p = screen.spawn<Powerup>(bat->x, Bat::kY - 30);
  p.depth = -2000;
  p.type = type;
}

}  // namespace

PortalSoak::PortalSoak(long frames, std::uint64_t seed, bool verbose)
    : budget_(frames), seed_(seed), verbose_(verbose), random_(seed), levels_(portalLevels()) {}

void PortalSoak::run() {
  // Leaving here also protects the division and the remainder below from an empty list.
  if (levels_.empty()) return fault(0, 0, "no level has portals");
  // Every level gets its share; each attempt is a fresh game.
  const long share = std::max(1L, budget_ / static_cast<long>(levels_.size()));
  for (std::size_t i = 0; frames_ < budget_; i = (i + 1) % levels_.size())
    playAttempt(levels_[i], std::min({share, kAttemptFrames, budget_ - frames_}));
}

void PortalSoak::playAttempt(int level, long frameLimit) {
  // Declared before the game so that it is destroyed after it, and the directory outlives its
  // user.
  test::TempDir dir;
  HeadlessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  // Gives each attempt its own repeatable seed: seed 7 and attempt 3 make 7003.
  options.seed = seed_ * 1000 + static_cast<std::uint64_t>(attempts_);
  options.level = level;
  HeadlessGame game(options, makeGameHooks());
  ++attempts_;
  // Getting to the play screen may take up to 400 steps, which do not count against the budget. If
  // it is not reached, the loop below does not run.
  for (long i = 0; i < 400 && game.runtime().screen().name() != kRoomMainGame; ++i) game.step();
  game.setAutoplay(true);
  long f = 0;
  for (; f < frameLimit && game.runtime().screen().name() == kRoomMainGame; ++f) {
    // Fetched again every frame, because a step can replace the screen.
    Screen& screen = game.runtime().screen();
    // One power-up at a time and a cap on balls keep the drops from piling up.
    const bool room = screen.count<Ball>() < kMaxBalls && !screen.exists<Powerup>();
    if (room && anyInFlight(screen) && random_.real01() < kMultiballInFlight) {
      dropOnBat(screen, PowerUpKind::Multiball);
      // When the multiball draw fails, the rarer drop below still gets its own chance in the same
      // frame.
      ++multiballs_;
    } else if (room && random_.real01() < kOtherPowerup) {
      dropOnBat(screen, kChancePowerUps[static_cast<std::size_t>(
                            random_.integer(0, static_cast<int>(kChancePowerUps.size()) - 1))]);
    }
    game.step();
    ++frames_;
    const double overlap = test::deepestBallOverlap(game.runtime().screen());
    deepest_ = std::max(deepest_, overlap);
    if (overlap > kMaxOverlap)
      fault(level, f, "a free ball " + std::to_string(overlap) + " px inside a solid");
  }
  if (verbose_)
    std::printf("level %2d, seed %llu: %ld frames, %s\n", level,
                static_cast<unsigned long long>(options.seed), f,
                game.runtime().screen().name().c_str());
}

void PortalSoak::fault(int level, long frame, const std::string& what) {
  // Only the first 20 faults are kept, as one stuck ball can report on every frame.
  constexpr std::size_t kKept = 20;
  if (faults_.size() < kKept)
    faults_.push_back("level " + std::to_string(level) + ", attempt " + std::to_string(attempts_) +
                      ", frame " + std::to_string(frame) + ": " + what);
}

}  // namespace bf::reliability
