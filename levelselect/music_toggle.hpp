#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// Switches the music on and off; frame 1 of its image shows on, frame 0 off.
class MusicToggle : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_music_toggle", &GameEntity::kKind};
  static constexpr double kSize = 100;
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  void onCreate() override;
  void onUpdate() override;
  void onPointerReleasedOn() override;
  void drawShadow(const DrawView& view) const override;
};

}  // namespace bf
