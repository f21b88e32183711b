#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The rate prompt's no button: the count of title visits starts again.
class RateNo : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_rateno", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  void onCreate() override;
  void onPointerReleasedOn() override;
};

}  // namespace bf
