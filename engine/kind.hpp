#pragma once

namespace bf {

// An entity kind with the kind it derives from, so that a query for a parent
// kind also finds its sub-kinds (every brick is a solid). Each entity class
// declares `static constexpr Kind kKind{"obj_name", &Parent::kKind};` and
// returns it from kind().
struct Kind {
  const char* name;
  const Kind* parent;

  constexpr bool isA(const Kind& other) const {
    for (const Kind* k = this; k != nullptr; k = k->parent)
      if (k == &other) return true;
    return false;
  }
};

}  // namespace bf
