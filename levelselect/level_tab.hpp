#pragma once

#include <array>

#include "shell/game_entity.hpp"

namespace bf {

// One level on the page: open (its number and stars), drawn locked, or
// hidden on a locked world. A press on an open one starts its level. It runs
// its own pops: the whole tab when its level opens, a star when it is earned.
class LevelTab : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_level_tab", &GameEntity::kKind};
  static constexpr double kWidth = 160, kHeight = 176;
  static constexpr double kDepth = -10;
  static constexpr double kPoppedDepth = -100;  // over its neighbours while enlarged
  const Kind& kind() const override { return kKind; }

  int level = 1;
  int stars = 0;
  double scale = 1;
  std::array<double, 3> scales{1, 1, 1};

  void onCreate() override;
  void onPointerPressedOn() override;
  void onUpdate() override;
  void drawShadow(Canvas& canvas) const override;
  void describe(Fields& out) const override;

  // Where star i stands, from the tab's top-left corner.
  static double starX(int i) { return 41 + 36 * i; }
  static constexpr double kStarY = 140;

 private:
  void drawOpen(Canvas& canvas) const;
};

}  // namespace bf
