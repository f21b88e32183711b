#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The arrow to the previous world; hidden on the first one. It is the
// forward arrow turned half round (both scales negative), so it covers the
// square that ends at its position.
class BackwardDestination : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_backward_destination", &GameEntity::kKind};
  static constexpr double kSize = 120;
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  void onCreate() override;
  void onPointerReleasedOn() override;
  void drawShadow(const DrawView& view) const override;
};

}  // namespace bf
