#pragma once

#include <array>

#include "shell/game_entity.hpp"

namespace bf {

class LevelTab;

// The title and level-select screen's controller: owns the title record,
// runs the screen's start sequence, fills the page of level tabs, plays back
// the progress made since the title was last shown, draws the world name,
// the locked message and the star total, and drifts the background.
class ControllerIntro : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_controller_intro", &GameEntity::kKind};
  static constexpr int kTabs = 8;
  static constexpr int kRatePromptAt = 20;  // title visits before the rate prompt
  const Kind& kind() const override { return kKind; }

  // The title record.
  int levelOffset = 0;  // the world shown, 0..7
  std::array<LevelTab*, kTabs> tabs{};
  int destinationUnlocked = 0;  // 0 while the page is open, else its threshold
  double bgx = 0;
  double bgdir = 0.2;
  // The reveal's stars: the level they go to (its entry in the stars
  // document), how many it had, and how many it has now.
  int levelTargetStars = 0;
  int levelToAddStars = 0;
  int levelCurrStars = 0;
  // Where the pointer went down, while it is down.
  bool tracking = false;
  double pressX = 0, pressY = 0;

  void onCreate() override;
  void onTimer(int index) override;
  void onPointerPressed() override;
  void onPointerReleased() override;
  void onUpdate() override;
  void onScreenEnd() override;
  void onLate(DrawPass pass) override;
  void drawShadow(const DrawView& view) const override;
  void describe(Fields& out) const override;

  // Keeps the page within the worlds, then fills the tabs for it, or hides
  // them when the page's world is still locked.
  void resetLevelTabs();
  // Shows the world of the highest open level, stepped back to an open
  // world, and starts the reveal from there.
  void gotoNextHighestLevel();
  // Looks for a level on or after the page shown whose stars grew, and
  // starts the reveal.
  void checkStars();

  int threshold(int world) const;

  // Whether the pointer, held down, has gone far enough from where it went
  // down to be a swipe rather than a tap.
  bool pointerTravelled() const;
  static constexpr double kSwipeDistance = 100;  // about 40 CSS px on a phone

 private:
  void takeFirstLoadSnapshot();
  void compareProgress();
  void createTabs();
  void showPage();
  void driftBackground();

  // The reveal's steps, one per frame timer.
  void starStep();
  bool findMoreNewStars();
  void newLevelStep();
  void unlockStep();
  void unlockFinish();
  void returnStep();

  void drawOpenPage(Canvas& canvas) const;
  void drawLockedPage(Canvas& canvas) const;
  void drawStarTotal(Canvas& canvas) const;
};

}  // namespace bf
