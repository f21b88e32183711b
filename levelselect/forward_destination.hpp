#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The arrow to the next world; hidden on the last one.
class ForwardDestination : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_forward_destination", &GameEntity::kKind};
  static constexpr double kSize = 120;  // its image
  // The arrow as drawn in its image, rim and all, and the scale that draws
  // it a finger's height; the arrow is its mask.
  static constexpr Rect kArrow{13, 13, 111, 103};
  static constexpr double kScale = 4.0 / 3;
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  void onCreate() override;
  void onPointerReleasedOn() override;
  void drawShadow(const DrawView& view) const override;
};

// What a release on either arrow, or a swipe, does: unless the rate prompt is
// up, a click and the page `delta` worlds on.
void stepDestination(GameEntity& arrow, int delta);

}  // namespace bf
