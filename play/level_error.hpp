#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace bf {

// Shown instead of play when a level file cannot be played: what went wrong,
// and a tap (or the back key) back to the title.
class LevelError : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_level_error", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  std::string message;

  void onCreate() override;
  void onPointerPressed() override { pressed_ = true; }
  void onPointerReleased() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  bool pressed_ = false;  // a release counts only after a press on this screen
};

}  // namespace bf
