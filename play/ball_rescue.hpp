#pragma once

#include <optional>
#include <vector>

namespace bf {

class Ball;
class Entity;

struct Spot {
  double x = 0, y = 0;
};

// Whether the ball, where it stands, overlaps a solid that it cannot pass
// through: a wall or any brick but a portal.
bool insideSolid(const std::vector<Entity*>& solidsHere);

// The nearest place to the ball, within the open field, at which it
// overlaps no solid at all; none if the field holds no such place.
std::optional<Spot> nearestFreeSpot(const Ball& ball);

}  // namespace bf
