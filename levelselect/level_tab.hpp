#pragma once

#include <array>

#include "shell/game_entity.hpp"

namespace bf {

// One level on the page: open (its number and stars), drawn locked, or
// hidden on a locked world. A tap on an open one starts its level: the
// release of a press that began on it, unless the finger went on to swipe
// the page. A tap on a locked one shakes it and says which level opens it.
// It runs its own pops: the whole tab when its level opens, a star when it
// is earned. An open tab whose level has a kept best run wears a small
// play badge; a long press on it (held still for half a second) watches
// that run.
class LevelTab : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_level_tab", &GameEntity::kKind};
  static constexpr double kWidth = 160, kHeight = 176;
  static constexpr double kDepth = -10;
  static constexpr double kPoppedDepth = -100;  // over its neighbours while enlarged
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }
  // The tab as drawn, rim and all, within its image.
  static constexpr Rect kPlate{4, 3, 150, 165};
  void tapTargets(std::vector<Rect>& out) const override {
    out.push_back(kPlate.moved(box().left, box().top));
  }

  int level = 1;
  int stars = 0;
  double scale = 1;
  std::array<double, 3> scales{1, 1, 1};
  bool pressedOn = false;  // the pointer went down on this tab and is still down
  int refusal = 0;         // frames left of the locked tab's shake and message
  static constexpr int kRefusalFrames = 90;
  static constexpr int kShakeFrames = 24;
  static constexpr int kLongPressFrames = 30;
  bool keptRun = false;  // its level has a kept best run

  void onCreate() override;
  void onPointerPressedOn() override;
  void onPointerReleasedOn() override;
  void onPointerReleased() override { pressedOn = false; }
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

  // Where star i stands, from the tab's top-left corner.
  static double starX(int i) { return 41 + 36 * i; }
  static constexpr double kStarY = 140;

 private:
  void drawOpen(Canvas& canvas) const;
  void start();
  void refuse();
  double shakeOffset() const;
  void watchKeptRun();
  void drawBadge(Canvas& canvas) const;
  bool runLooked_ = false;
  int heldFrames_ = 0;
};

}  // namespace bf
