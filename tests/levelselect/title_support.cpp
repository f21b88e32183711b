/*
 * Sets up the title screen's progress for tests, drives the screen and looks at what it drew.
 * writeProgress has to run before the game starts, as it only leaves files in the data folder;
 * recordWin instead changes the state of a running game and saves it. The reveal and the tabs are
 * reached through the controller that titleController finds on the current screen, so the title
 * has to be showing.
 */
#include "tests/levelselect/title_support.hpp"

#include <algorithm>

#include "engine/ini_store.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"

namespace bf::test {

void writeProgress(TempDir& dir, const Progress& progress) {
  StarsDocument doc;
  std::copy(progress.stars.begin(), progress.stars.end(), doc.stars.begin());
  double total = 0;
  for (double s : progress.stars) total += s;
  dir.write("stars", doc.encode());
  dir.write("data002", "[gamesave]\nlevel = " + formatNumber(progress.levelReached) +
                           "\nstarcount = " + formatNumber(total) +
                           "\nratecount = " + formatNumber(progress.rateCount) + "\n");
}

void finishReveal(GameFixture& fixture) {
  // The wait ends once no timer is armed; the bound stops it after 1000 frames even if timers keep
  // being armed.
  for (int i = 0; i < 1000; ++i) {
    const ControllerIntro& controller = titleController(fixture);
    bool armed = false;
    for (int t = 0; t < Entity::kTimers; ++t) armed = armed || controller.frameTimer(t) > 0;
    if (!armed) return;
    fixture.game().step();
  }
}

void recordWin(GameFixture& fixture, int level, int stars) {
  GameState& state = fixture.state();
  StarsDocument doc = state.progress.stars;
  // Levels count from 1 and the array from 0, so `level` must be at least 1.
  auto& entry = doc.stars[static_cast<std::size_t>(level - 1)];
  entry = std::max(entry, stars);
  state.progress.stars = doc;
  state.progress.levelReached = std::max(state.progress.levelReached, level + 1);
  saveIni(fixture.game().runtime().services(), state);
}

void revisitTitle(GameFixture& fixture) {
  fixture.game().runtime().gotoScreen(kRoomIntro);
  fixture.game().step();
}

ControllerIntro& titleController(GameFixture& fixture) {
  return *fixture.screen().first<ControllerIntro>();
}

LevelTab& tab(GameFixture& fixture, int k) {
  return *titleController(fixture).tabs.at(k);
}

Point tabCentre(int k) {
  // Two tabs to a row: k = 3 gives column 3 % 2 = 1 and row 3 / 2 = 1, so its corner is at 509,
  // 597 + 186 = 783.
  return {(k % 2 == 0 ? 297 : 509) + LevelTab::kWidth / 2,
          597 + 186.0 * (k / 2) + LevelTab::kHeight / 2};
}

void tapAt(GameFixture& fixture, Point p) {
  fixture.game().tap(p.x, p.y);
}

bool drewText(GameFixture& fixture, const std::string& text) {
  return !fixture.game().canvas().textCalls(text).empty();
}

int imagesDrawn(GameFixture& fixture, const std::string& sprite) {
  int n = 0;
  for (const DrawCall& c : fixture.game().canvas().calls())
    if (c.type == DrawCall::Type::Image && c.sprite != nullptr && c.sprite->name == sprite) ++n;
  return n;
}

}  // namespace bf::test
