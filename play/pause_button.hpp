#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The pause button in the play screen's top-left corner. It acts as the
// finger goes down, so the press serves no ball and moves no bat.
class PauseButton : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_pause_button", &GameEntity::kKind};
  static constexpr Rect kBox{10, 14, 130, 134};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void onPointerPressedOn() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;
  void tapTargets(std::vector<Rect>& out) const override { out.push_back(kBox); }
};

}  // namespace bf
