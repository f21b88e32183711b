#pragma once

#include "play/powerup_kind.hpp"
#include "shell/game_entity.hpp"

namespace bf {

class Bat;

// The mark on a falling capsule: L lasers, M multiball, S sticky bat, + and
// - a longer and a shorter bat, < slower and > faster ball, F fireball.
const char* capsuleLetter(PowerUpKind type);

// A falling power-up (or a level's star), caught by the bat.
class Powerup : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_base_powerup", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  PowerUpKind type = PowerUpKind::Star;

  void onCreate() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void drawBody(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void catchBy();
};

// A laser shot rising from the bat.
class Bullet : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_bullet", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void drawBody(const DrawView& view) const override;
};

// The bat's laser step, run at the end of its per-frame update.
void fireLasers(Bat& bat);

}  // namespace bf
