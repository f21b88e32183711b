#pragma once

namespace bf {

class Ball;
class BaseSolid;
class Brick;

enum class Axis { X, Y };

// What happens when a ball, after one axis move of a sub-step, overlaps
// solids: every overlapped brick is hit, portals send the ball on, and the
// ball bounces at most once per test.
class BallContact {
 public:
  explicit BallContact(Ball& ball) : ball_(ball) {}

  // The overlap test after an axis move, with the contact rule if it finds
  // anything.
  void test(Axis axis);

 private:
  void touch(BaseSolid& solid, Axis axis);
  void hit(Brick& brick);
  void bounce(Axis axis);
  void teleport(Brick& entered);

  Ball& ball_;
  bool bounced_ = false;
};

}  // namespace bf
