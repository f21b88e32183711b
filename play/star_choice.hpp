#pragma once

#include <vector>

#include "play/level.hpp"

namespace bf {

class Random;

// Picks the level's three star records: draws record indices at random until
// three different ones of type 0 or 1 are found. With fewer than three such
// records, all of them hold a star. The result is one flag per record.
std::vector<bool> chooseStars(const std::vector<BrickRecord>& records, Random& random);

}  // namespace bf
