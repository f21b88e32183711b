#pragma once

#include <string>

#include "play/base_solid.hpp"
#include "play/powerup_kind.hpp"
#include "shell/level_format.hpp"

namespace bf {

// Brick types, as the `type` field and the level file hold them.
constexpr int kSingleHit = 0;
constexpr int kDoubleHit = 1;
constexpr int kIndestructible = 2;
constexpr int kPortal = 3;

constexpr int kUnbreakableHp = 9999999;

// A brick of a level: four types, an optional effect (moving or hidden),
// hit points, and what it drops. Hits arm frame timer 0 (the hit flash);
// the brick decides its fate when that timer fires.
class Brick : public BaseSolid {
 public:
  static constexpr Kind kKind{"obj_base_brick", &BaseSolid::kKind};
  const Kind& kind() const override { return kKind; }

  int type = 1;
  Colour col{kGreen};
  BrickEffect effect = BrickEffect::None;
  int hp = 1;
  PowerUpKind powerup = PowerUpKind::None;  // a star, or else a power-up by chance
  int dir = -1;                             // a moving brick's step, a pixel a frame either way
  int brickDecay = 1;                       // frames of the hit flash
  double exhaustAngle = -90;

  bool hidden() const { return effect == BrickEffect::Hidden; }
  bool breakable() const { return type == kSingleHit || type == kDoubleHit; }
  // Where a ball can hit it: not wholly behind or beyond the walls.
  bool withinReach() const;
  // Counts toward the win: breakable, shown, and where a ball can hit it.
  bool countable() const { return breakable() && !hidden() && withinReach(); }
  // A hit by a ball or a laser shot: hp falls and the flash starts.
  void takeHit() {
    hp -= 1;
    setFrameTimer(0, brickDecay);
  }
  // Shows a hidden brick (the caller adjusts brickCount as the rules say).
  void reveal() { effect = BrickEffect::None; }

  void onCreate() override;
  void onUpdate() override;
  void onTimer(int index) override;  // destruction, in brick_destruction.cpp
  void drawShadow(const DrawView& view) const override;
  void drawBody(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void drawTypeMark(Canvas& canvas) const;
};

}  // namespace bf
