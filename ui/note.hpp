#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace bf {

// A floating label: a short text that rises, sways and rocks from where
// something happened, and goes once above the top of the screen.
class Note : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_note", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  double rock = 0;
  double spd = 1;
  std::string value = "+10";
  double col1 = 65535;
  double col2 = 4235519;

  void onUpdate() override;
  void drawShadow(Canvas&) const override {}
  void drawOverlay(Canvas& canvas) const override;
  void describe(Fields& out) const override;
};

}  // namespace bf
