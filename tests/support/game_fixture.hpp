#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_runner.hpp"
#include "shell/game_state.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf::test {

// The real game, headless, in a fresh data directory (or a given one).
// Files placed in the data directory before start() are what the game finds.
class GameFixture {
 public:
  GameFixture();
  explicit GameFixture(const std::string& dataDir);

  HeadlessOptions options;
  // Builds the game; with a level, start-up leads straight into it.
  HeadlessGame& start(double level = 0);
  // Runs start-up to the first frame of the named screen.
  HeadlessGame& startAt(const std::string& screen, double level = 0);
  void runUntilScreen(const std::string& screen, long maxFrames = 2000);

  HeadlessGame& game() { return *game_; }
  GameState& state() { return static_cast<GameState&>(game_->state()); }
  Screen& screen() { return game_->runtime().screen(); }
  const std::string& dataDir() const { return options.dataDir; }
  TempDir& dir() { return *dir_; }

 private:
  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<HeadlessGame> game_;
};

// A window taller than the play area, with margins above and below it, as
// a phone's; the game's drawing is recorded as on such a window.
constexpr Rect kTallWindow{0, -200, 960, 1800};
// Whether the last frame drew a veil of `alpha` over the whole of the
// recorded window, margins and all.
bool veiledWholeWindow(HeadlessGame& game, double alpha);

// Taps the middle of a box, as a player would.
void tapOn(HeadlessGame& game, const Rect& box);
// Leaves a level the way a player does: the back key opens the pause panel,
// then a tap on "levels". Runs the frame of the switch.
void leaveLevel(HeadlessGame& game);

}  // namespace bf::test
