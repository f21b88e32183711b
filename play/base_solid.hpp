#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// Whatever the ball bounces off and moving bricks turn at: the play field's
// walls (plain solids with a collision box and no image) and every brick.
class BaseSolid : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_base_solid", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void drawShadow(const DrawView&) const override {}
};

}  // namespace bf
