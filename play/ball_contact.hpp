#pragma once

#include <vector>

namespace bf {

class Ball;
class BaseSolid;
class Brick;
class Entity;
class Neighbourhood;

enum class Axis { X, Y };

// What happens when a ball, after one axis move of a sub-step, overlaps
// solids: every overlapped brick is hit, portals send the ball on, and the
// ball bounces at most once per test.
class BallContact {
 public:
  // `solids` holds every solid the ball can meet in this move; `touching`
  // is a buffer for the ones it overlaps.
  BallContact(Ball& ball, const Neighbourhood& solids, std::vector<Entity*>& touching)
      : ball_(ball), solids_(solids), touching_(touching) {}

  // The overlap test after an axis move, with the contact rule if it finds
  // anything.
  void test(Axis axis);

 private:
  void touch(BaseSolid& solid, Axis axis);
  void hit(Brick& brick);
  void reveal(Brick& brick);
  void bounce(Axis axis);
  void teleport(Brick& entered);

  Ball& ball_;
  const Neighbourhood& solids_;
  std::vector<Entity*>& touching_;
  bool bounced_ = false;
};

}  // namespace bf
