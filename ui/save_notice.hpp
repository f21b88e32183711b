#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The short notice that progress cannot be saved: a dark banner near the
// bottom of every screen, over everything else, for as long as the game
// state's notice lasts.
class SaveNotice : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_save_notice", &GameEntity::kKind};
  static constexpr double kDepth = -200000;
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlayEnd(const DrawView& view) const override;
};

}  // namespace bf
