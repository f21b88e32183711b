/*
 * Settles a ball's contacts one axis at a time, so the axis just moved tells which part of the
 * course to reverse. Each overlapped solid goes through touch(), which lets the ball pass or
 * bounces it, damaging bricks on the way. No brick is removed here: a hit arms its frame timer 0,
 * and Brick::onTimer decides the rest.
 */
#include "play/ball_contact.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/neighbourhood.hpp"
#include "engine/random.hpp"
#include "play/ball.hpp"
#include "play/brick.hpp"

namespace bf {

namespace {

constexpr double kDeflection = 0.02;  // radians either way, at every bounce

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

}  // namespace

void BallContact::test(Axis axis) {
  solids_.overlapping(ball_.x, ball_.y, touching_);
  if (touching_.empty()) {
    ball_.portal = 0;
    return;
  }
  bounced_ = false;
  for (Entity* solid : touching_) touch(static_cast<BaseSolid&>(*solid), axis);
}

void BallContact::touch(BaseSolid& solid, Axis axis) {
  if (!solid.isA(Brick::kKind)) {  // a wall
    ball_.portal = 0;
    bounce(axis);
    return;
  }
  Brick& brick = static_cast<Brick&>(solid);
  if (brick.type == kPortal) {
    // Passes through; a portal sends the ball on only with an empty memory.
    if (ball_.portal == 0) {
      teleport(brick);
      // Any nonzero serial blocks another jump, so the exit portal the ball lands on does not send
      // it straight back.
      ball_.portal = brick.serial();
    }
    return;
  }
  ball_.portal = 0;
  const bool fireball = ball_.gs().powerUps.fireballTimer > ball_.ms();
  if (brick.type != kIndestructible) ball_.touches += 1;
  if (fireball && brick.type != kIndestructible) {
    // Takes all hit points at once and returns before the bounce, so the ball flies on through.
    brick.hp = 0;
    brick.setFrameTimer(0, 1);
    reveal(brick);
    return;
  }
  hit(brick);
  bounce(axis);
}

void BallContact::hit(Brick& brick) {
  brick.hp -= 1;
  reveal(brick);
  brick.setFrameTimer(0, brick.brickDecay);
  if (brick.hp > 0) ball_.playSound("crack");
}

// A hidden brick hit by a ball shows itself and, if it can break, counts
// toward the win from now on.
void BallContact::reveal(Brick& brick) {
  if (!brick.hidden()) return;
  brick.reveal();
  // Must follow reveal(), since countable() is false while the brick is hidden.
  if (brick.countable()) ball_.gs().brickCount += 1;
}

void BallContact::bounce(Axis axis) {
  // Two bricks met at once would otherwise flip the axis twice, leaving the ball heading into
  // them.
  if (!bounced_) {
    if (axis == Axis::X) {
      // Needs the old dx, so it precedes the flip: with dx 0.6, x drops by 1.2 and dx becomes
      // -0.6.
      ball_.x -= 2 * ball_.dx;
      ball_.dx = -ball_.dx;
    } else {
      ball_.y -= 2 * ball_.dy;
      ball_.dy = -ball_.dy;
    }
    const double turn = ball_.services().random.real(-kDeflection, kDeflection);
    const double theta = std::atan2(ball_.dy, ball_.dx) + turn;
    ball_.dx = std::cos(theta);
    ball_.dy = std::sin(theta);
    keepOffHorizontal(ball_.dx, ball_.dy);
  }
  ball_.playSound("wood_hit");
  bounced_ = true;
}

void BallContact::teleport(Brick& entered) {
  entered.reveal();  // a portal is never counted, hidden or not
  std::vector<Brick*> others;
  ball_.screen().forEach<Brick>([&](Brick& b) {
    if (b.type == kPortal && &b != &entered) others.push_back(&b);
  });
  if (others.empty()) return;
  const int pick = ball_.services().random.integer(0, static_cast<int>(others.size()) - 1);
  Brick& exit = *others[static_cast<std::size_t>(pick)];

  ball_.startx = ball_.x;
  ball_.starty = ball_.y;
  ball_.targetx = exit.x + 40;
  ball_.targety = exit.y + 20;
  const double angle = radians(exit.exhaustAngle);
  // Successive exits from one portal fan out: first -90, straight up as y grows downward, then
  // -75.
  exit.exhaustAngle += 15;
  ball_.dx = std::cos(angle);
  ball_.dy = std::sin(angle);
  keepOffHorizontal(ball_.dx, ball_.dy);
  ball_.setFrameTimer(0, Ball::kFlightFrames);
  exit.reveal();
}

}  // namespace bf
