#pragma once

#include "engine/rect.hpp"

namespace bf {

// The play field's walls at the sides and the top; the bottom stays open so
// that a ball the bat misses leaves the field.
constexpr Rect kLeftWall{40, -1000, 80, 1700};
constexpr Rect kRightWall{880, -1000, 920, 1700};
constexpr Rect kTopWall{0, 160, 960, 200};

// Where a ball can go: between the walls and under the top one, down to the
// bottom of the field. A brick wholly outside it can never be hit.
constexpr Rect kOpenField{kLeftWall.right, kTopWall.bottom, kRightWall.left, 1600};

}  // namespace bf
