#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The rate prompt's no button: the count of title visits starts again.
class RateNo : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_rateno", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onPointerReleasedOn() override;
};

}  // namespace bf
