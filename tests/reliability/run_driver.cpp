/*
 * Owns the running game and everything that checks it: the save watch, the bounds and the
 * coverage. launch() must come before any stepping or input, as there is no game until then. Each
 * step() advances one frame and shows the result to the bounds and the coverage. finish() adds the
 * last checks, and faults() then joins all the findings into one list.
 */
#include "tests/reliability/run_driver.hpp"

#include "app/game_hooks.hpp"
#include "engine/ini_store.hpp"
#include "shell/save.hpp"

namespace bf::reliability {

Point centreOf(const Entity& entity) {
  const Rect box = entity.box();
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

RunDriver::RunDriver(long frames, std::uint64_t seed, bool draw, std::pair<int, int> levels,
                     bool levelsSeen)
    : watch_(dir_.path()),
      coverage_(levels.first, levels.second),
      levelsSeen_(levelsSeen),
      random_(seed),
      seed_(seed),
      draw_(draw),
      budget_(frames) {}

void RunDriver::launch() {
  HeadlessOptions options;
  options.dataDir = dir_.path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.seed = seed_ * 1000 + static_cast<std::uint64_t>(launches_);
  options.keepLog = false;  // a long run would keep every line
  options.quiet = true;
  options.draw = draw_;
  // The order matters: the old game goes first, then the watch takes the files as they now stand
  // as its new base, so changes made between launches are not held against the next game.
  game_.reset();
  watch_.rebase();
  game_ = std::make_unique<HeadlessGame>(options, makeGameHooks());
  watch_.attach(*game_);
  ++launches_;
}

bool RunDriver::step() {
  if (done()) return false;
  game_->step();
  ++frames_;
  bounds_.sample(game_->runtime());
  coverage_.observe(screen(), state(), levelsSeen_);
  return true;
}

// Returns false also when the last frame waited for used up the budget, so true means there are
// frames left.
bool RunDriver::wait(long frames) {
  for (long i = 0; i < frames; ++i)
    if (!step()) return false;
  return !done();
}

// Press and release fall in separate frames. If the budget ends with the first, the release is not
// sent.
bool RunDriver::tap(Point p) {
  game_->press(p.x, p.y);
  if (!step()) return false;
  game_->release(p.x, p.y);
  return step();
}

void RunDriver::finish() {
  bounds_.finish();
  endProblems_ = filesProblems(dir_.path());
}

void RunDriver::fault(std::string what) {
  constexpr std::size_t kKept = 20;
  if (seen_.size() < kKept)
    seen_.push_back(std::move(what) + " (frame " + std::to_string(frames_) + ")");
  // The twentieth fault brings the size to 20 and the note makes it 21, so neither condition holds
  // again and the note appears once.
  if (seen_.size() == kKept) seen_.push_back("(later faults left out)");
}

std::vector<std::string> RunDriver::faults() const {
  std::vector<std::string> all = seen_;
  all.insert(all.end(), watch_.faults().begin(), watch_.faults().end());
  all.insert(all.end(), bounds_.faults().begin(), bounds_.faults().end());
  all.insert(all.end(), endProblems_.begin(), endProblems_.end());
  for (const std::string& miss : coverage_.missing())
    all.push_back("the run was asked to cover more: " + miss);
  return all;
}

// Starts from an empty document, so whatever the file held before is replaced.
void writeSettings(const test::TempDir& dir, double levelReached, double rateCount) {
  IniDocument doc;
  doc.set("gamesave", "level", formatNumber(levelReached));
  doc.set("gamesave", "starcount", "0");
  doc.set("gamesave", "ratecount", formatNumber(rateCount));
  doc.set("gamesave", "audiostate", "1");
  doc.set("gamesave", "musicState", "1");
  dir.write(kSettingsFile, doc.text());
}

}  // namespace bf::reliability
