// The title's playback of the progress made since it was last shown: new
// stars pop onto their tab one by one, the level just opened pops open, and
// a world whose threshold was crossed is shown locked, then opens. Each step
// is a frame timer of the title controller and arms the next one.
#include <algorithm>
#include <cmath>
#include <string>

#include "levelselect/controller_intro.hpp"
#include "levelselect/level_tab.hpp"
#include "shell/save.hpp"
#include "shell/stars_document.hpp"

namespace bf {

namespace {

// Timer indices for onTimer. The usual run is star, new level, unlock, save; a crossed threshold
// leads through finish and return instead, and return starts the run again.
enum Step { kStarStep = 0, kNewLevelStep, kUnlockStep, kUnlockFinish, kReturnStep, kSaveStep };

// A pop from kPopScale takes 26 updates to settle in LevelTab, so a star has landed before the
// next one starts.
constexpr int kBetweenStars = 30;
constexpr int kBeforeNewLevel = 15;
constexpr int kAfterNewLevel = 30;
constexpr int kBeforeUnlock = 15;
constexpr int kLockedShown = 60;
constexpr int kOpenedShown = 120;
// Must stay under LevelTab's kPopEnd of 2.1, or the pop would grow instead of shrinking.
constexpr double kPopScale = 2;

}  // namespace

// With no earlier snapshot, the current progress becomes the last shown one, which leaves nothing
// to play back. An existing snapshot is left alone.
void ControllerIntro::takeFirstLoadSnapshot() {
  GameState& state = gs();
  if (state.title.lastStars) return;
  state.title.lastStars = state.progress.stars;
  state.title.lastStarsCount = state.progress.starsCount;
  state.title.lastLevelReached = state.progress.levelReached;
}

// Finds the last level whose stars grew, and lets the stars document decide
// both totals.
void ControllerIntro::compareProgress() {
  GameState& state = gs();
  const StarsDocument& now = state.progress.stars;
  const StarsDocument last = state.title.lastStars.value_or(StarsDocument{});
  int sumNow = 0, sumLast = 0;
  for (int i = 0; i < StarsDocument::kEntries; ++i) {
    if (now.stars[i] > last.stars[i]) {
      levelTargetStars = now.stars[i];
      levelToAddStars = i;
      levelCurrStars = last.stars[i];
    }
    sumNow += now.stars[i];
    sumLast += last.stars[i];
  }
  state.title.lastStarsCount = sumLast;
  state.progress.starsCount = sumNow;
}

void ControllerIntro::gotoNextHighestLevel() {
  const int lastCount = gs().title.lastStarsCount.value_or(0);
  // Picks the world of the highest level, or the nearest one before it that the last shown star
  // count opens. Using the old count starts the playback on a world that was already open. World 0
  // needs no check.
  const int page = std::clamp(worldOf(gs().progress.levelReached), 0, kNumWorlds - 1);
  levelOffset = page;
  while (levelOffset > 0 && threshold(levelOffset) > lastCount) --levelOffset;
  resetLevelTabs();
  checkStars();
}

void ControllerIntro::checkStars() {
  const StarsDocument last = gs().title.lastStars.value_or(StarsDocument{});
  const StarsDocument& now = gs().progress.stars;
  for (int j = levelOffset * kLevelsPerWorld; j < StarsDocument::kEntries; ++j) {
    if (last.stars[j] < now.stars[j]) {
      levelToAddStars = j;
      levelCurrStars = last.stars[j];
      levelTargetStars = now.stars[j];
      break;
    }
  }
  setFrameTimer(kStarStep, 1);
}

void ControllerIntro::onTimer(int index) {
  switch (index) {
    case kStarStep:
      starStep();
      break;
    case kNewLevelStep:
      newLevelStep();
      break;
    case kUnlockStep:
      unlockStep();
      break;
    case kUnlockFinish:
      unlockFinish();
      break;
    case kReturnStep:
      returnStep();
      break;
    case kSaveStep:
      saveIni(services(), gs());
      break;
    default:
      break;
  }
}

// One level's new stars shown, those of the next level that has any (more
// than one, after going from level to level with "next").
bool ControllerIntro::findMoreNewStars() {
  GameState& state = gs();
  StarsDocument last = state.title.lastStars.value_or(StarsDocument{});
  const StarsDocument& now = state.progress.stars;
  if (levelToAddStars < 0 || levelToAddStars >= StarsDocument::kEntries) return false;
  last.stars[levelToAddStars] = std::max(last.stars[levelToAddStars], now.stars[levelToAddStars]);
  for (int j = 0; j < StarsDocument::kEntries; ++j) {
    if (last.stars[j] < now.stars[j]) {
      state.title.lastStars = last;
      levelToAddStars = j;
      levelCurrStars = last.stars[j];
      levelTargetStars = now.stars[j];
      return true;
    }
  }
  return false;
}

void ControllerIntro::starStep() {
  if (levelCurrStars >= levelTargetStars && !findMoreNewStars()) {
    gs().title.lastStars = gs().progress.stars;
    setFrameTimer(kNewLevelStep, kBeforeNewLevel);
    return;
  }
  playSound("star_sfx");
  const int index = levelToAddStars;
  levelOffset = index / kLevelsPerWorld;
  resetLevelTabs();
  LevelTab& tab = *tabs[index % kTabs];
  tab.stars = levelCurrStars + 1;
  tab.scales[levelCurrStars] = kPopScale;
  levelCurrStars += 1;
  setFrameTimer(kStarStep, kBetweenStars);
}

void ControllerIntro::newLevelStep() {
  GameState& state = gs();
  // The step runs twice for a new level: the first run pops the tab and records the level, the
  // second finds the two equal and goes on to the unlock.
  if (state.title.lastLevelReached.value_or(0) == state.progress.levelReached) {
    setFrameTimer(kUnlockStep, kBeforeUnlock);
    return;
  }
  levelOffset = worldOf(state.progress.levelReached);
  resetLevelTabs();
  if (state.progress.levelReached >= 1 && state.progress.levelReached <= state.numLevels) {
    LevelTab& tab = *tabs[(state.progress.levelReached - 1) % kTabs];
    tab.depth = LevelTab::kPoppedDepth;
    tab.scale = kPopScale;
  }
  // LevelTab draws its lock from this value, so recording it also opens the tab on screen.
  state.title.lastLevelReached = state.progress.levelReached;
  setFrameTimer(kNewLevelStep, kAfterNewLevel);
}

void ControllerIntro::unlockStep() {
  const int last = gs().title.lastStarsCount.value_or(0);
  const int now = gs().progress.starsCount;
  for (int i = 0; i < static_cast<int>(gs().destinations.size()); ++i) {
    // Crossed means above the old count and within the new one: with 10 before and 14 now,
    // thresholds of 12 and 14 count, one of 10 does not.
    if (last < threshold(i) && threshold(i) <= now) {
      levelOffset = i;
      resetLevelTabs();  // still locked, with no stars left to find
      setFrameTimer(kUnlockFinish, kLockedShown);
      return;
    }
  }
  setFrameTimer(kSaveStep, 1);
}

void ControllerIntro::unlockFinish() {
  // With the counts equal, the run that returnStep restarts finds no crossed threshold, so the
  // unlock plays once.
  gs().title.lastStarsCount = gs().progress.starsCount;
  resetLevelTabs();
  for (LevelTab* tab : tabs) tab->scale = kPopScale;
  setFrameTimer(kReturnStep, kOpenedShown);
}

void ControllerIntro::returnStep() {
  gotoNextHighestLevel();
  setFrameTimer(kSaveStep, 1);
}

}  // namespace bf
