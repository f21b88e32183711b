#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "tests/reliability/run_driver.hpp"

namespace bf::reliability {

struct SoakCounts {
  long attempts = 0, levelsWon = 0, levelsLost = 0, levelsLeft = 0;
  long titleVisits = 0, editorVisits = 0, ratePrompts = 0, ratedYes = 0, levelSteps = 0;
  long myLevelsSaved = 0;
  std::set<int> levelsSeen;    // built, if only for a moment on the way
  std::set<int> levelsPlayed;  // played to the end, or until given up
};

// Plays as a player would, for a number of frames: the title, a tap on the
// highest open level, the bot playing it to a win or a loss, back to the
// title, again. On the way it steps through levels with Page Up and Page Down,
// visits the editor (undo and redo, share, test-play), My levels and the
// pause panel, answers the rate prompt, and now and then quits and opens the
// game again. Each attempt gets its share of the frames left, so that every
// level asked for is played.
class SoakPlayer : public RunDriver {
 public:
  // It must play every campaign level of `levels` (first, last).
  SoakPlayer(long frames, std::uint64_t seed, bool verbose = false,
             std::pair<int, int> levels = {1, 64});

  void run();
  const SoakCounts& counts() const { return counts_; }

 private:
  void visitTitle();
  void watchReveal();
  void answerRatePrompt();
  void browsePages();
  void toggleAudio();
  bool tapHighestOpenTab();
  void openEditor();

  void playLevel();
  void stepLevels(int target);
  int stepTarget(int here);
  long levelAllowance();
  void autoplayToTheEnd();
  void describeStuckLevel();

  void visitEditor();
  void paintStroke();
  void pressBricks();
  void dragSlider();
  void loadLevel();
  void saveLevel();

  bool verbose_;
  SoakCounts counts_;
  bool warmedUp_ = false;
  long levelFrames_ = 0;  // frames spent in attempts
  long visitsUntilEditor_ = 2;
  long visitsUntilRestart_ = 25;
};

}  // namespace bf::reliability
