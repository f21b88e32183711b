#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The decorative frame around the page of level tabs, with its drop shadow.
class LevelFrame : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_level_frame", &GameEntity::kKind};
  static constexpr double kDepth = 100;  // under the world name and the tabs
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void drawShadow(const DrawView& view) const override;
};

}  // namespace bf
