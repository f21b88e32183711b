/*
 * Both lookups walk the screen's list for a kind and stop at the first match; the serial is
 * compared by value, so no stale pointer is followed.
 */
#include "tests/support/screen_lookups.hpp"

#include "engine/entity.hpp"
#include "engine/screen.hpp"

namespace bf::test {

bool holds(const Screen& screen, std::uint64_t serial) {
  for (const Entity* e : screen.all(Entity::kKind))
    if (e->serial() == serial) return true;
  return false;
}

const Entity* atPoint(const Screen& screen, double px, double py, const Kind& kind) {
  for (const Entity* e : screen.all(kind))
    if (e->box().contains(px, py)) return e;
  return nullptr;
}

}  // namespace bf::test
