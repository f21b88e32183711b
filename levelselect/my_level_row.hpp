#pragma once

#include "shell/game_entity.hpp"
#include "shell/score.hpp"

namespace bf {

// One line of the My levels list: the level's number, its stars and its
// best score. A tap (pressed and released on it) plays it; no stars are
// needed to open one.
class MyLevelRow : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_my_level_row", &GameEntity::kKind};
  static constexpr double kWidth = 700, kHeight = 120;
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  int level = 0;  // 0: an empty line, hidden
  double stars = 0;
  Score best = 0;

  void onCreate() override;
  void onPointerPressedOn() override { armed_ = true; }
  void onPointerReleasedOn() override;
  void onUpdate() override;
  void drawShadow(Canvas& canvas) const override;
  void describe(Fields& out) const override;

 private:
  bool armed_ = false;
};

}  // namespace bf
