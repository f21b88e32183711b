#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The rate prompt's yes button: opens the game's store page, and the prompt
// never comes back in practice.
class RateYes : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_rateyes", &GameEntity::kKind};
  static constexpr int kRated = -10000000;  // far below the prompt's count
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  void onCreate() override;
  void onPointerReleasedOn() override;
};

}  // namespace bf
