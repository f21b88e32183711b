#include "engine/canvas.hpp"
#include "play/base_solid.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/powerup.hpp"

namespace bf {

namespace {

constexpr double kHeight = 24;  // the shot's image, drawn up from its bottom centre
constexpr double kHalfWidth = 4;
constexpr double kSpeed = Runtime::kFrameRate / 2.0;           // px per frame
constexpr int kLastMoveSteps = (Runtime::kFrameRate + 1) / 2;  // one px each
constexpr double kGoneAbove = -200;
constexpr double kShadowOffset = 10;
constexpr double kShadowAlpha = 0.75;

// A small downward fan of red sparks where a shot ends.
void makeImpact(ControllerGame& controller, double x, double y) {
  ParticleType t;
  t.shape = ParticleShape::Spark;
  t.gravity = 0.05;
  t.gravityDirection = 270;
  t.directionMin = 220;
  t.directionMax = 320;
  t.speedMin = 0.5;
  t.speedMax = 2;
  t.sizeMin = t.sizeMax = 0.2;
  t.lifeMin = t.lifeMax = 40;
  t.alphaStart = 1;
  t.alphaMiddle = 1;
  t.alphaEnd = 0;
  t.additive = true;
  t.colour = kRed;
  ParticleSystem& impact = controller.newEffectSystem();
  impact.emit(impact.keepType(t), x, y, 10);
}

}  // namespace

void Bullet::onCreate() {
  depth = -2000;
  sprite = spriteNamed("spr_bullet");
  mask = Rect{-kHalfWidth, -kHeight, kHalfWidth, 0};
}

void Bullet::onUpdate() {
  if (!screen().collides(*this, x, y - kSpeed, BaseSolid::kKind)) {
    y -= kSpeed;
    if (y < kGoneAbove) remove();
    return;
  }
  // The last move goes a pixel at a time, and every pixel at which the shot
  // overlaps a brick is a hit on it: a shot that runs deep into a brick can
  // take several hit points at once.
  for (int i = 0; i < kLastMoveSteps; ++i) {
    y -= 1;
    if (Entity* brick = screen().firstOverlapping(*this, x, y, Brick::kKind))
      static_cast<Brick*>(brick)->takeHit();
  }
  if (ControllerGame* controller = screen().first<ControllerGame>())
    makeImpact(*controller, x, y - kHeight + 4);
  remove();
}

void Bullet::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.image({sprite, 0, x + kShadowOffset, y + kShadowOffset, 1, 1, 0, kBlack, kShadowAlpha});
}

void Bullet::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  drawSelf(canvas);
}

}  // namespace bf
