// What becomes of a brick when its hit flash ends: a brick with no hit
// points left bursts, scores, may end the level, drops what it holds and goes.
#include <cmath>
#include <numbers>

#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "play/ball.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "play/play_field.hpp"
#include "play/powerup.hpp"
#include "ui/note.hpp"
#include "ui/number_text.hpp"

namespace bf {

namespace {

constexpr int kBurstParticles = 16;
constexpr double kDropChance = 16;  // in 100, for a brick that holds nothing

ParticleType burstType(const Sprite* image) {
  ParticleType t;
  t.shape = ParticleShape::Image;
  t.image = image;
  t.gravity = 0.5;
  t.gravityDirection = 270;
  t.speedMin = -10;
  t.speedMax = 10;
  t.sizeMin = 0.6;
  t.sizeMax = 0.8;
  t.orientationMin = 0;
  t.orientationMax = 360;
  t.orientationIncrease = 2;
  t.orientationWobble = 2;
  t.lifeMin = t.lifeMax = 120;
  t.alphaStart = 1;
  t.alphaMiddle = 0.5;
  t.alphaEnd = 0;
  t.additive = false;
  return t;
}

// The first ball's direction as stored (y down), read as an on-screen angle,
// so the fan is the ball's direction mirrored top to bottom. Without a ball
// the fragments fly straight up and down.
double burstDirection(const Screen& screen) {
  const Ball* ball = screen.first<Ball>();
  if (ball == nullptr) return 90;
  return std::atan2(ball->dy, ball->dx) * 180 / std::numbers::pi;
}

}  // namespace

void Brick::onTimer(int index) {
  if (index != 0) return;
  if (hp > 0 || type == kIndestructible || type == kPortal) return;

  const Rect b = box();
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  ControllerGame* controller = screen().first<ControllerGame>();
  Random& random = services().random;

  // Burst.
  if (controller != nullptr) {
    ParticleSystem& burst = controller->newEffectSystem();
    ParticleType t = burstType(spriteNamed("spr_burst"));
    const double a = burstDirection(screen());
    t.directionMin = a - 10;
    t.directionMax = a + 20;
    burst.emit(burst.keepType(t), cx, cy, kBurstParticles, col.rgb());
  }

  // Label, with the points it announces.
  const bool doubleHit = type == kDoubleHit;
  const int multiplier = controller != nullptr ? controller->multiplier() : 1;
  const Score points = Score{doubleHit ? 50 : 10} * multiplier;
  Note& label = screen().spawn<Note>(x, y);
  label.depth = -10000;
  label.area = kOpenField;
  label.spd = random.real(1, 1.25);
  label.col1 = col;
  label.col2 = Colour(kWhite);
  label.value = "+" + numberText(points);

  if (controller != nullptr) controller->earn(points, doubleHit ? 50 : 10);

  // This brick still stands while it is counted out; one destroyed earlier
  // in the frame is already gone, so the last of several wins, once.
  gs().brickCount = countableBricks(screen(), this);
  if (gs().brickCount <= 0) winLevel(screen());

  // A star brick always drops its star; any other drops a power-up only
  // while none is falling.
  if (powerup == PowerUpKind::None && !screen().exists<Powerup>() &&
      random.real(0, 100) < kDropChance)
    powerup = kChancePowerUps[static_cast<std::size_t>(
        random.integer(0, static_cast<int>(kChancePowerUps.size()) - 1))];
  if (powerup != PowerUpKind::None) {
    Powerup& drop = screen().spawn<Powerup>(cx, cy);
    drop.depth = -2000;
    drop.type = powerup;
  }

  playSound(doubleHit ? "brick_hit" : "brick_hit2");
  remove();
}

}  // namespace bf
