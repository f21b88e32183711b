#pragma once

#include <cstddef>
#include <vector>

#include "brick.hpp"

namespace bf::levels {

// Flood-fills the playfield from just above the bat with a square probe in
// 4 px steps. Indestructible bricks block it (a moving one over its whole
// travel); breakable bricks do not, since the ball clears them; a portal is
// passable and, once touched, lets the probe out at every other portal.
// Returns the indices of breakable bricks the probe never gets next to.
std::vector<std::size_t> unreachableBricks(const std::vector<Brick>& bricks, int probeSize);

}  // namespace bf::levels
