#include "play/ball.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/random.hpp"
#include "play/ball_contact.hpp"
#include "play/ball_rescue.hpp"
#include "play/base_solid.hpp"
#include "play/bat.hpp"
#include "play/level_end.hpp"
#include "play/serve_hint.hpp"
#include "shell/comfort.hpp"
#include "ui/easing.hpp"

namespace bf {

namespace {

constexpr double kHalfSize = 14;  // the ball's image is 28 x 28, centred
constexpr double kShadowOffset = 10;
constexpr double kTrailWidth = 5;
constexpr double kFlareSize = 2.5;

// The ball speed step chosen by the Slow and Fast power-ups; any other step
// keeps the speed.
double speedFor(int ballSpeed, double current) {
  if (ballSpeed == 1) return 4;
  if (ballSpeed == 2) return 8;
  if (ballSpeed == 3) return 15;
  return current;
}

bool outsideField(double x, double y) {
  return y > 1600 || y < 0 || x < 0 || x > 960;
}

}  // namespace

void keepOffHorizontal(double& dx, double& dy) {
  const double least = kLeastCourseDegrees * std::numbers::pi / 180;
  if (std::abs(dy) >= std::sin(least)) return;
  dx = dx < 0 ? -std::cos(least) : std::cos(least);
  // A vertical part as small as rounding (sin 180 degrees) counts as none.
  const bool down = dy > 1e-9;
  dy = down ? std::sin(least) : -std::sin(least);
}

void Ball::onCreate() {
  sprite = spriteNamed("spr_ball");
  mask = Rect{-kHalfSize, -kHalfSize, kHalfSize, kHalfSize};
  depth = -100;
  dx = services().random.real(-1, 1);
  dy = -1;
}

// The end of a portal flight: the ball lands on the destination's centre.
void Ball::onTimer(int index) {
  if (index != 0) return;
  x = targetx;
  y = targety;
}

void Ball::onUpdate() {
  const int flightLeft = frameTimer(0);
  if (flightLeft >= 0) {
    const double a = easeInQuad(kFlightFrames - flightLeft, 0, 1, kFlightFrames);
    x = startx + a * (targetx - startx);
    y = starty + a * (targety - starty);
    return;
  }
  spd = speedFor(gs().powerUps.ballSpeed, spd);
  if (stuck && rt().input().serve && !rt().keyFocus().shown()) serve();
  if (stuck) {
    if (const Bat* bat = screen().first<Bat>()) x = bat->x + stuckOffset;
  } else {
    move();
  }
  lossTest();
}

void Ball::move() {
  // Nothing the ball meets moves while it moves, and a sub-step takes it at
  // most three steps' length along an axis (the step, and a bounce back after
  // a portal has turned it): the solids within that reach are all it can meet.
  const double step = std::max({1.0, std::abs(dx), std::abs(dy)});
  const double reach = 3 * step * std::ceil(spd) + 1;
  solidsNear_.gather(*this, BaseSolid::kKind, reach);
  // A ball never stays inside a solid: the contact rule could only bounce
  // it back and forth in there.
  solidsNear_.overlapping(x, y, touching_);
  if (insideSolid(touching_)) {
    putOut();
    solidsNear_.gather(*this, BaseSolid::kKind, reach);
  }
  if (!solidsNear_.collides(x + dx * spd, y + dy * spd)) {
    x += dx * spd;
    y += dy * spd;
    return;
  }
  BallContact contact(*this, solidsNear_, touching_);
  for (int i = 0; i < spd; ++i) {
    x += dx;
    contact.test(Axis::X);
    y += dy;
    contact.test(Axis::Y);
  }
}

void Ball::putOut() {
  if (const std::optional<Spot> spot = nearestFreeSpot(*this)) {
    x = spot->x;
    y = spot->y;
  }
}

void Ball::lossTest() {
  if (!outsideField(x, y)) return;
  if (screen().count<Ball>() > 1) {
    remove();
    return;
  }
  GameState& state = gs();
  const bool lasersFiring = state.powerUps.lasers > ms();
  // Whatever is left of the level, a last ball missed ends it, unless the
  // level has been won.
  const bool ended = screen().exists<GameOver>() || screen().exists<GameWon>();
  if (!ended && !stuck && !lasersFiring) loseLevel(*this);
}

void Ball::onPointerPressed() {
  stuckButtonWasDown = true;
}

void Ball::onPointerReleased() {
  if (stuckButtonWasDown) serve();
}

void Ball::serve() {
  if (stuck && gs().settings.serves < kHintServes)
    gs().settings.serves += 1;  // the first-time hint counts them
  stuck = false;
  stuckButtonWasDown = false;
}

void Ball::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.image({sprite, frame, x + kShadowOffset, y + kShadowOffset, 1, 1, 0, kBlack, 0.75});
}

// A flare follows the ball through a portal, and a fireball leaves a trail.
void Ball::onLate(DrawPass pass) {
  if (pass != DrawPass::Body || reducedMotion(*this)) return;  // no flashes when calmed
  if (frameTimer(0) > 0)
    screen().effect(EffectLayer::Above, true, x, y, kFlareSize, kWhite);
  else if (gs().powerUps.fireballTimer > ms())
    screen().effect(EffectLayer::Below, true, x, y, kFlareSize, kOrange);
}

void Ball::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (frameTimer(0) > 0) {
    canvas.image({sprite, frame, startx, starty, 1, 1, 0, kCyan, 1});
    canvas.image({sprite, frame, x, y, 1, 1, 0, kCyan, 1});
    canvas.line(x, y, startx, starty, kTrailWidth, kCyan, 0.25);
    return;
  }
  if (gs().powerUps.fireballTimer > ms()) {
    canvas.image({sprite, frame, x, y, 1, 1, 0, kOrange, 1});
    return;
  }
  canvas.image({sprite, frame, x, y, 1, 1, 0, kWhite, 1});
}

void Ball::describe(Fields& out) const {
  out.number("stuck", stuck);
  out.number("stuckOffset", stuckOffset);
  out.number("stuckButtonWasDown", stuckButtonWasDown);
  if (portal != 0)
    out.number("portal", static_cast<double>(portal));
  else
    out.absent("portal");
  out.number("spd", spd);
  out.number("dx", dx);
  out.number("dy", dy);
  out.number("startx", startx);
  out.number("starty", starty);
  out.number("targetx", targetx);
  out.number("targety", targety);
}

}  // namespace bf
