/*
 * Builds and drives a headless game for the tests. The constructors only fill in the options;
 * start() hands them to a new game, so changes to them must come before it. The other helpers step
 * that game frame by frame, tap it or examine its recorded drawing.
 */
#include "tests/support/game_fixture.hpp"

#include <stdexcept>

#include "app/game_hooks.hpp"
#include "play/pause_panel.hpp"

namespace bf::test {

GameFixture::GameFixture() : dir_(std::make_unique<TempDir>()) {
  options.dataDir = dir_->path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.keepLog = true;
}

GameFixture::GameFixture(const std::string& dataDir) : GameFixture() {
  // The delegated constructor has already made a temporary directory, and dir() still refers to
  // that one, not to the directory given here.
  options.dataDir = dataDir;
}

HeadlessGame& GameFixture::start(double level) {
  options.level = level;
  game_ = std::make_unique<HeadlessGame>(options, makeGameHooks());
  return *game_;
}

HeadlessGame& GameFixture::startAt(const std::string& screen, double level) {
  start(level);
  runUntilScreen(screen);
  return *game_;
}

void GameFixture::runUntilScreen(const std::string& screen, long maxFrames) {
  for (long i = 0; i < maxFrames; ++i) {
    // Checked before stepping, so a screen already showing costs no frame.
    if (game_->runtime().screen().name() == screen) return;
    game_->step();
  }
  throw std::runtime_error("the game never reached " + screen);
}

bool veiledWholeWindow(HeadlessGame& game, double alpha) {
  const Rect v = game.canvas().view();
  for (const DrawCall& c : game.canvas().calls())
    if (c.type == DrawCall::Type::Rect && !c.outline && c.beyondPlayArea && c.alpha == alpha &&
        c.colours[0] == kBlack && c.x <= v.left && c.y <= v.top && c.x2 >= v.right &&
        c.y2 >= v.bottom)
      return true;
  return false;
}

void tapOn(HeadlessGame& game, const Rect& box) {
  game.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

void leaveLevel(HeadlessGame& game) {
  game.key("back");
  // The panel has to open in a frame of its own before its button can be tapped.
  game.step();
  tapOn(game, PausePanel::button(PausePanel::Action::Levels).box);
}

}  // namespace bf::test
