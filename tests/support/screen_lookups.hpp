#pragma once

#include <cstdint>

namespace bf {
class Entity;
class Screen;
struct Kind;
}  // namespace bf

namespace bf::test {

// Whether a live entity with this creation serial is on the screen: a test
// keeps the serial of an entity that may have been removed, and freed, since.
bool holds(const Screen& screen, std::uint64_t serial);

// The oldest live entity of the kind whose box holds the point.
const Entity* atPoint(const Screen& screen, double px, double py, const Kind& kind);

}  // namespace bf::test
