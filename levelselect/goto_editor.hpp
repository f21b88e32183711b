#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace bf {

// The "editor" button: holding the pointer on it opens the level editor.
class GotoEditor : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_goto_editor", &GameEntity::kKind};
  static constexpr double kWidth = 160, kHeight = 64;
  const Kind& kind() const override { return kKind; }

  std::string label = "editor";

  void onCreate() override;
  void onPointerHeldOn() override;
  void drawShadow(Canvas& canvas) override;
  void describe(Fields& out) const override;
};

}  // namespace bf
