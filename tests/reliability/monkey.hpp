#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "tests/reliability/run_driver.hpp"
#include "tests/support/refused_writes.hpp"

namespace bf::reliability {

// How often the monkey does each thing in one phase, per frame.
struct MonkeyRates {
  double press = 0.05, release = 0.05, move = 0.3, back = 0.001, arrow = 0.003;
  double nearControl = 0.5;  // a point on something there rather than anywhere
  bool autoplay = false;     // the bot drives the bat meanwhile
};

// Frames seen in each state of each screen, to show what the run reached.
using MonkeyTally = std::map<std::string, long>;

// Random input on every screen: presses, moves, releases, the back and
// level-stepping keys (Page Up/Down) at rates that change from phase to phase, random answers to
// the editor's prompts, and between launches of the game random changes to
// its data directory (levels, progress, damaged files, saves that fail).
// Now and then a phase is an errand instead: the monkey goes on purpose to
// a level or a part of the game it has not reached yet.
class Monkey : public RunDriver {
 public:
  // It must reach every campaign level of `levels` (first, last).
  Monkey(long frames, std::uint64_t seed, bool verbose = false,
         std::pair<int, int> levels = {1, 64});

  void run();
  const MonkeyTally& tally() const { return tally_; }

 private:
  void prepareFiles();
  void writeTinyLevels();
  void damageFiles();
  void setSaves(bool blocked);
  void newPhase();
  void runErrand();
  void frame();
  Point randomPoint();
  void queueAnswers();
  void count();

  bool verbose_;
  MonkeyRates rates_;
  long phaseLeft_ = 0;
  long launchLeft_ = 0;
  std::optional<test::RefusedWrites> refused_;
  long answersQueued_ = 0, promptsSeen_ = 0;
  MonkeyTally tally_;
};

}  // namespace bf::reliability
