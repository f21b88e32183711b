#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.hpp"
#include "platform/headless/headless_runner.hpp"
#include "shell/game_state.hpp"
#include "tests/reliability/coverage.hpp"
#include "tests/reliability/errands.hpp"
#include "tests/reliability/run_bounds.hpp"
#include "tests/reliability/save_watch.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf::reliability {

struct Point {
  double x = 0, y = 0;
};

// The middle of an entity's box, where a finger would press it.
Point centreOf(const Entity& entity);

// The real game run headless for a long time on one data directory, frame
// by frame within a budget, with every save checked and every frame's
// counts watched. A restart is the player quitting and opening the game
// again on the same files.
class RunDriver {
 public:
  // Without drawing the game runs the same, faster; the monkey draws, so
  // that the drawing of every screen it reaches runs too.
  // The run must reach the campaign levels `levels` (first, last) and go
  // through every place of kPlaces(); with `levelsSeen` a level counts as
  // reached once it is on the play screen, else when the run says so.
  RunDriver(long frames, std::uint64_t seed, bool draw, std::pair<int, int> levels,
            bool levelsSeen);
  virtual ~RunDriver() = default;

  // (Re)starts the game on the data directory.
  void launch();
  // One frame; false once the budget is spent.
  bool step();
  bool wait(long frames);
  bool tap(Point p);
  bool done() const { return frames_ >= budget_; }

  HeadlessGame& game() { return *game_; }
  GameState& state() { return static_cast<GameState&>(game_->state()); }
  Screen& screen() { return game_->runtime().screen(); }
  const std::string& screenName() { return screen().name(); }
  const test::TempDir& dir() const { return dir_; }
  Random& random() { return random_; }
  SaveWatch& watch() { return watch_; }
  RunBounds& bounds() { return bounds_; }
  Coverage& coverage() { return coverage_; }
  Errands& errands() { return errands_; }
  long frames() const { return frames_; }
  long budget() const { return budget_; }
  long launches() const { return launches_; }
  bool chance(double p) { return random_.real01() < p; }
  template <class T>
  T* pickOne(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(random_.integer(0, static_cast<int>(list.size()) - 1))];
  }

  // Something the run saw go wrong in the game itself.
  void fault(std::string what);

  // The faults of the whole run: saves, bounds, the files at the end and
  // what it was asked to reach and did not.
  std::vector<std::string> faults() const;
  // Ends the run: the last checks.
  void finish();

 private:
  test::TempDir dir_;
  std::unique_ptr<HeadlessGame> game_;
  SaveWatch watch_;
  RunBounds bounds_;
  Coverage coverage_;
  Errands errands_{*this, coverage_};
  bool levelsSeen_;
  Random random_;
  std::uint64_t seed_;
  bool draw_;
  long budget_;
  long frames_ = 0;
  long launches_ = 0;
  std::vector<std::string> endProblems_;
  std::vector<std::string> seen_;
};

// Writes the settings file as the game would, for a run that starts from
// given progress.
void writeSettings(const test::TempDir& dir, double levelReached, double rateCount);

}  // namespace bf::reliability
