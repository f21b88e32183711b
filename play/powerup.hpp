#pragma once

#include "shell/game_entity.hpp"

namespace bf {

class Bat;

// The power-up types (a power-up's `type`).
constexpr int kStar = 1;
constexpr int kLasers = 2;
constexpr int kMultiball = 3;
constexpr int kStickyBat = 4;
constexpr int kExpand = 5;
constexpr int kShrink = 6;
constexpr int kSlow = 7;
constexpr int kFast = 8;
constexpr int kFireball = 9;

// The mark on a falling capsule: L lasers, M multiball, S sticky bat, + and
// - a longer and a shorter bat, < slower and > faster ball, F fireball.
const char* capsuleLetter(int type);

// A falling power-up (or a level's star), caught by the bat.
class Powerup : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_base_powerup", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  int type = kStar;  // kStar or one of the power-ups above

  void onCreate() override;
  void onUpdate() override;
  void drawShadow(Canvas& canvas) const override;
  void drawBody(Canvas& canvas) const override;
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
  void drawShadow(Canvas& canvas) const override;
  void drawBody(Canvas& canvas) const override;
};

// The bat's laser step, run at the end of its per-frame update.
void fireLasers(Bat& bat);

}  // namespace bf
