#pragma once

#include <string>
#include <vector>

#include "levelselect/controller_intro.hpp"
#include "levelselect/level_tab.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf::test {

// Progress as the two files hold it: stars per level, level 1 first, and
// the highest open level.
struct Progress {
  std::vector<double> stars;
  double levelReached = 1;
  double rateCount = 0;
};

// Writes the settings file and the stars file before the game starts.
void writeProgress(TempDir& dir, const Progress& progress);

// Runs the title until its reveal has ended, as a player would wait.
void finishReveal(GameFixture& fixture);

// What a recorded win leaves behind: the level's stars raised to `stars`,
// the next level open, both files saved.
void recordWin(GameFixture& fixture, int level, int stars);

// Leaves the title and comes back: returns at frame 0 of the new visit.
void revisitTitle(GameFixture& fixture);

ControllerIntro& titleController(GameFixture& fixture);
LevelTab& tab(GameFixture& fixture, int k);

// The centre of tab k of the page, and of the other controls.
struct Point {
  double x, y;
};
Point tabCentre(int k);
constexpr Point kForwardArrow{870, 964};
constexpr Point kBackwardArrow{90, 964};
constexpr Point kMusicToggle{100, 100};
constexpr Point kSoundToggle{250, 100};
constexpr Point kRateNo{240, 935};
constexpr Point kRateYes{720, 935};
constexpr Point kEditorButton{150, 1504};
constexpr Point kMyLevelsButton{420, 1504};

void tapAt(GameFixture& fixture, Point p);

// The texts and images drawn in the last frame.
bool drewText(GameFixture& fixture, const std::string& text);
int imagesDrawn(GameFixture& fixture, const std::string& sprite);

}  // namespace bf::test
