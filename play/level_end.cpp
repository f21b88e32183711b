/*
 * Takes a level from its win or loss to whatever follows. Winning or losing raises a panel and
 * ends the attempt; saveWin stores a win according to the level's source, and the routes that
 * leave a won level run finishWin before they change level or screen. The game state's levelSource
 * and levelNum steer nearly every choice here, so they must still describe the finished level
 * while it is being recorded.
 */
#include "play/level_end.hpp"

#include <algorithm>
#include <cmath>

#include "play/ball.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/replay_run.hpp"
#include "play/replay_watch.hpp"
#include "shell/comfort.hpp"
#include "shell/level_store.hpp"
#include "shell/my_level_results.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "ui/number_text.hpp"

namespace bf {

namespace {

constexpr int kMaxStars = 3;

// The cast is unchecked: the runtime's app has to be a GameState.
GameState& stateOf(Screen& screen) {
  return static_cast<GameState&>(screen.rt().app());
}

// "Level 12": the action of the level's analytics events.
std::string levelAction(int levelNum) {
  return "Level " + numberText(levelNum);
}

}  // namespace

// A laser shot that breaks the last brick after the last ball was lost wins
// the level after all.
void winLevel(Screen& screen) {
  for (Ball* ball : screen.all<Ball>()) {
    ball->dx = 0;
    ball->dy = 0;
  }
  for (GameOver* lost : screen.all<GameOver>()) lost->remove();
  // Keeps to one panel if the level is won again while it is up.
  if (!screen.exists<GameWon>()) screen.spawn<GameWon>(0, 0);
  GameState& state = stateOf(screen);
  if (state.levelSource == LevelSource::Campaign) {
    // The maximum keeps replays of early levels from lowering progress: with 9 reached, winning
    // level 3 compares 9 with 4 and stays at 9.
    state.progress.levelReached = std::max(state.progress.levelReached, state.levelNum + 1);
    Services& services = screen.rt().services();
    // The play clock stands still while the game is paused, so pauses do not count. 45000 ms since
    // the start is reported as 45 seconds.
    const double now = state.playClock.now(services.clock.ms());
    const double seconds = (now - state.difficultyStartTime) / 1000;
    services.analytics.event("Levels", levelAction(state.levelNum), "time", seconds);
  }
  // levelReached is raised before this, so a save made while recording the win can include it.
  if (ControllerGame* controller = screen.first<ControllerGame>()) controller->recordWin();
  endAttempt(screen, true);
}

void restartLevel(GameEntity& from) {
  GameState& state = from.gs();
  Services& services = from.services();
  // What was recorded stays: loadProgress gives back what was last saved.
  loadProgress(services, state);
  services.analytics.event("Levels", levelAction(state.levelNum) + " played");
  from.rt().gotoScreen(kRoomMainGame);
}

void loseLevel(Ball& ball) {
  // Fetched while the ball is still in play, because endAttempt needs the screen after the ball is
  // removed.
  Screen& screen = ball.screen();
  buzz(ball, kLossBuzzMs);
  screen.spawn<GameOver>(0, 0);
  ball.remove();
  endAttempt(screen, false);
}

// The best score stored is the attempt's whole score, even where the shown
// points have not caught up with it yet.
void saveWin(ControllerGame& controller) {
  GameState& state = controller.gs();
  Services& services = controller.services();
  const PlayRecord& record = controller.record();
  const int stars = std::min(kMaxStars, record.levelStars);  // three at most, whatever happened
  // With a high score of 900, an attempt of 1200 points gives 1200 and one of 700 leaves 900.
  const Score best = std::max(record.highscore, record.gamescore);
  if (state.levelSource == LevelSource::MyLevel) {
    // My levels keep their results apart from the campaign's, so this path returns before the
    // campaign's stars are touched.
    recordMyLevelResult(services, state, state.levelNum, {static_cast<double>(stars), best});
    return;
  }
  if (state.levelSource != LevelSource::Campaign) return;
  state.progress.stars.recordWin(state.levelNum, stars, best);
  saveIni(services, state);
}

void finishWin(ControllerGame& controller) {
  // Done for every source; the events below are for the campaign alone.
  controller.keepWinRecorded();
  GameState& state = controller.gs();
  if (state.levelSource != LevelSource::Campaign) return;
  const std::string action = levelAction(state.levelNum);
  const PlayRecord& record = controller.record();
  Analytics& analytics = controller.services().analytics;
  analytics.event("Levels", action, "stars", record.levelStars);
  analytics.event("Levels", action, "score", static_cast<double>(record.gamescore));
}

void recordResults(ControllerGame& controller) {
  finishWin(controller);
  controller.rt().gotoScreen(screenAfterLevel(controller.gs()));
}

void watchRunJustPlayed(ControllerGame& controller) {
  finishWin(controller);
  GameState& state = controller.gs();
  Runtime& rt = controller.rt();
  if (!state.lastRun) return;
  // A copy, so the run being handed over does not depend on state.lastRun staying unchanged.
  const Replay run = *state.lastRun;
  if (watchReplay(rt, run, screenAfterLevel(state))) rt.gotoScreen(screenAfterLevel(state));
}

void shareRunJustPlayed(ControllerGame& controller) {
  GameState& state = controller.gs();
  Services& services = controller.services();
  if (!state.lastRun) return;
  const Replay& run = *state.lastRun;
  // Level 12 gives run-my-level-12.bfr or run-level-12.bfr; a later run of the same level gets the
  // same name.
  const std::string name = std::string(run.myLevel ? "run-my-level-" : "run-level-") +
                           std::to_string(run.level) + ".bfr";
  const std::vector<std::uint8_t> encoded = encodeReplay(run);
  // Built from the byte range, so zero bytes inside the encoded run are kept.
  const std::string bytes(encoded.begin(), encoded.end());
  const bool saved = services.storage.writeAll(name, bytes);
  // Offered even when the write failed, so the player can still get the file this way.
  services.prompt.offerFile(name, bytes);
  if (saved)
    services.log.info("The run was written to " + name + " in " + services.storage.describe());
  else
    services.log.warn("The run could not be written to " + name + ": " +
                      services.storage.lastError());
  // A run without a code falls through to the last prompt, which shows the file name or the
  // storage error.
  if (const std::optional<std::string> code = replayCode(run)) {
    services.log.info("Replay code: " + *code);
    services.prompt.copyToClipboard(*code);
    services.prompt.ask("replay code (on the clipboard)", *code, [](std::optional<std::string>) {});
    return;
  }
  services.prompt.ask(saved ? "the run is in " + services.storage.describe() + " as"
                            : "the run could not be written",
                      saved ? name : services.storage.lastError(),
                      [](std::optional<std::string>) {});
}

// The title is not shown between the two levels, so its reveal plays what
// both added the next time it shows.
void playNextLevel(ControllerGame& controller, int level) {
  // Must precede the change of levelNum, since finishWin reports under the number held in the
  // state.
  finishWin(controller);
  GameState& state = controller.gs();
  state.levelNum = level;
  if (state.levelSource == LevelSource::Campaign)
    controller.services().analytics.event("Levels", levelAction(level) + " played");
  controller.rt().gotoScreen(kRoomMainGame);
}

int levelAfter(Services& services, const GameState& state) {
  // In a campaign of 20, level 19 leads to 20, while level 20 or a number outside the campaign
  // gives 0.
  if (state.levelSource == LevelSource::Campaign)
    return state.levelNum >= 1 && state.levelNum < state.numLevels ? state.levelNum + 1 : 0;
  if (state.levelSource != LevelSource::MyLevel) return 0;
  // Numbering may have gaps: if only levels 2 and 5 exist, 5 follows 2.
  for (int level = state.levelNum + 1; level <= kMaxMyLevel; ++level)
    if (myLevelExists(services, level)) return level;
  return 0;
}

}  // namespace bf
