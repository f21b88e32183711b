#pragma once

#include <vector>

#include "engine/rect.hpp"

namespace bf {

class Entity;
struct Kind;

// The live entities of one kind around an entity, gathered once for a run of
// collision tests that all place it within `reach` of where it stands (a fast
// ball's sub-steps): each test then looks at a handful of neighbours instead
// of the whole kind. While nothing else moves or appears during the run, a
// test gives exactly what Screen::collides and Screen::overlapping would:
// boxes and liveness are read at the test, and the order is creation order.
class Neighbourhood {
 public:
  void gather(Entity& self, const Kind& kind, double reach);

  bool collides(double px, double py) const;
  // The neighbours that `self` placed at (px, py) overlaps, into `out`
  // (emptied first).
  void overlapping(double px, double py, std::vector<Entity*>& out) const;

 private:
  const Entity* self_ = nullptr;
  std::vector<Entity*> near_;
};

}  // namespace bf
