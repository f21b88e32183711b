#include "play/level_end.hpp"

#include <algorithm>
#include <cmath>

#include "play/ball.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "shell/comfort.hpp"
#include "shell/my_level_results.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "ui/number_text.hpp"

namespace bf {

namespace {

constexpr int kLossFrames = 180;  // the Game Over panel, then the title
constexpr int kMaxStars = 3;

GameState& stateOf(Screen& screen) {
  return static_cast<GameState&>(screen.rt().app());
}

// "Level 12": the action of the level's analytics events.
std::string levelAction(int levelNum) {
  return "Level " + numberText(levelNum);
}

}  // namespace

void winLevel(Screen& screen) {
  for (Ball* ball : screen.all<Ball>()) {
    ball->dx = 0;
    ball->dy = 0;
  }
  if (!screen.exists<GameWon>()) screen.spawn<GameWon>(0, 0);
  GameState& state = stateOf(screen);
  if (state.levelSource != LevelSource::Campaign) return;  // opens nothing
  state.progress.levelReached = std::max(state.progress.levelReached, state.levelNum + 1);
  Services& services = screen.rt().services();
  const double now = state.playClock.now(services.clock.ms());
  const double seconds = (now - state.difficultyStartTime) / 1000;
  services.analytics.event("Levels", levelAction(state.levelNum), "time", seconds);
}

void restartLevel(GameEntity& from) {
  GameState& state = from.gs();
  Services& services = from.services();
  // A win's raised levelReached, unrecorded, is dropped as a title visit
  // drops it.
  loadProgress(services, state);
  services.analytics.event("Levels", levelAction(state.levelNum) + " played");
  from.rt().gotoScreen(kRoomMainGame);
}

void loseLevel(Ball& ball) {
  Screen& screen = ball.screen();
  buzz(ball, kLossBuzzMs);
  screen.spawn<GameOver>(0, 0);
  if (ControllerGame* controller = screen.first<ControllerGame>())
    controller->leaveAfter(kLossFrames);
  ball.remove();
}

// The won level's stars and best score join the stars document, never
// lowering what is stored, and everything is saved.
void recordWin(ControllerGame& controller) {
  GameState& state = controller.gs();
  Services& services = controller.services();
  const std::string action = levelAction(state.levelNum);
  const PlayRecord& record = controller.record();
  services.analytics.event("Levels", action, "stars", record.levelStars);
  services.analytics.event("Levels", action, "score", record.gamescore);

  StarsDocument doc = StarsDocument::decodeOrEmpty(state.progress.stars);
  const long long i = static_cast<long long>(state.levelNum) - 1;
  if (i >= 0 && i < StarsDocument::kEntries) {
    const auto at = static_cast<std::size_t>(i);
    // A level holds three stars at most, whatever the record says.
    doc.stars[at] = std::max(doc.stars[at], std::min(kMaxStars, record.levelStars));
    doc.scores[at] = std::max(doc.scores[at], record.highscore);
  }
  state.progress.stars = doc.encode();
  saveIni(services, state);
}

// A test in the editor records nothing; one of My levels keeps its results
// apart from the campaign's.
void recordResults(ControllerGame& controller) {
  GameState& state = controller.gs();
  if (state.levelSource == LevelSource::Campaign) recordWin(controller);
  if (state.levelSource == LevelSource::MyLevel)
    recordMyLevelResult(
        controller.services(), state.levelNum,
        {static_cast<double>(controller.record().levelStars), controller.record().highscore});
  controller.rt().gotoScreen(screenAfterLevel(state));
}

}  // namespace bf
