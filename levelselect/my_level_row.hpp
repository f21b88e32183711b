#pragma once

#include <string>
#include <vector>

#include "shell/game_entity.hpp"
#include "shell/level_format.hpp"
#include "shell/score.hpp"

namespace bf {

// One card of the My levels list: a small picture of the level's bricks,
// its number, its stars and its best score. Its "play", "edit" and "share"
// buttons (MyLevelAction) stand on it.
class MyLevelRow : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_my_level_row", &GameEntity::kKind};
  static constexpr double kWidth = 880, kHeight = 236;
  const Kind& kind() const override { return kKind; }

  int level = 0;  // 0: an empty card, hidden
  double stars = 0;
  Score best = 0;
  std::vector<BrickRecord> bricks;  // as read from the level's file
  bool unreadable = false;          // the file could not be read

  // Where the picture and the buttons stand on the card.
  Rect preview() const;
  Rect action(int k) const;  // k = 0, 1, 2 from the left

  // "Best 00001200", or why there is none.
  std::string resultText() const;

  void onCreate() override;
  void drawShadow(const DrawView& view) const override;
  void describe(Fields& out) const override;
};

}  // namespace bf
