#pragma once

#include <cstdio>
#include <vector>

#include "catalogue.hpp"

namespace bf::levels {

// level, world, bricks, countable, score: one line per level.
void printScoreTable(std::FILE* out, const std::vector<Level>& levels);

}  // namespace bf::levels
