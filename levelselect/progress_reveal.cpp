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

enum Step { kStarStep = 0, kNewLevelStep, kUnlockStep, kUnlockFinish, kReturnStep, kSaveStep };

constexpr int kBetweenStars = 30;
constexpr int kBeforeNewLevel = 15;
constexpr int kAfterNewLevel = 30;
constexpr int kBeforeUnlock = 15;
constexpr int kLockedShown = 60;
constexpr int kOpenedShown = 120;
constexpr double kPopScale = 2;

StarsDocument decoded(const std::string& text) {
  return StarsDocument::decodeOrEmpty(text);
}

}  // namespace

void ControllerIntro::takeFirstLoadSnapshot() {
  GameState& state = gs();
  if (state.lastStars) return;
  state.lastStars = state.stars;
  state.lastStarsCount = state.starsCount;
  state.lastLevelReached = state.levelReached;
}

// Finds the last level whose stars grew, and lets the stars document decide
// both totals.
void ControllerIntro::compareProgress() {
  GameState& state = gs();
  const StarsDocument now = decoded(state.stars);
  const StarsDocument last = decoded(state.lastStars.value_or(""));
  double sumNow = 0, sumLast = 0;
  for (int i = 0; i < StarsDocument::kEntries; ++i) {
    if (now.stars[i] > last.stars[i]) {
      levelTargetStars = now.stars[i];
      levelToAddStars = i;
      levelCurrStars = last.stars[i];
    }
    sumNow += now.stars[i];
    sumLast += last.stars[i];
  }
  state.lastStarsCount = sumLast;
  state.starsCount = sumNow;
}

void ControllerIntro::gotoNextHighestLevel() {
  const double lastCount = gs().lastStarsCount.value_or(0);
  int page = static_cast<int>(std::floor((gs().levelReached - 1) / kLevelsPerWorld));
  page = std::clamp(page, 0, kNumWorlds - 1);
  while (page > 0 && threshold(page) > lastCount) --page;
  levelOffset = page;
  resetLevelTabs();
  checkStars();
}

void ControllerIntro::checkStars() {
  const StarsDocument last = decoded(gs().lastStars.value_or(""));
  const StarsDocument now = decoded(gs().stars);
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

void ControllerIntro::starStep() {
  if (levelCurrStars >= levelTargetStars) {
    gs().lastStars = gs().stars;
    setFrameTimer(kNewLevelStep, kBeforeNewLevel);
    return;
  }
  playSound("star_sfx");
  const int index = static_cast<int>(levelToAddStars);
  levelOffset = index / kLevelsPerWorld;
  resetLevelTabs();
  LevelTab& tab = *tabs[index % kTabs];
  const int star = static_cast<int>(levelCurrStars);
  tab.stars = levelCurrStars + 1;
  tab.scales[star] = kPopScale;
  levelCurrStars += 1;
  setFrameTimer(kStarStep, kBetweenStars);
}

void ControllerIntro::newLevelStep() {
  GameState& state = gs();
  if (state.lastLevelReached.value_or(0) == state.levelReached) {
    setFrameTimer(kUnlockStep, kBeforeUnlock);
    return;
  }
  levelOffset = static_cast<int>(std::floor((state.levelReached - 1) / kLevelsPerWorld));
  resetLevelTabs();
  if (state.levelReached >= 1 && state.levelReached <= state.numLevels) {
    LevelTab& tab = *tabs[static_cast<int>(state.levelReached - 1) % kTabs];
    tab.depth = LevelTab::kPoppedDepth;
    tab.scale = kPopScale;
  }
  state.lastLevelReached = state.levelReached;
  setFrameTimer(kNewLevelStep, kAfterNewLevel);
}

void ControllerIntro::unlockStep() {
  const double last = gs().lastStarsCount.value_or(0);
  const double now = gs().starsCount;
  for (int i = 0; i < static_cast<int>(gs().destinations.size()); ++i) {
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
  gs().lastStarsCount = gs().starsCount;
  resetLevelTabs();
  for (LevelTab* tab : tabs) tab->scale = kPopScale;
  setFrameTimer(kReturnStep, kOpenedShown);
}

void ControllerIntro::returnStep() {
  gotoNextHighestLevel();
  setFrameTimer(kSaveStep, 1);
}

}  // namespace bf
