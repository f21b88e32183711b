#pragma once

#include <string>
#include <vector>

#include "brick.hpp"

namespace bf::levels {

// A level file's whole text: {"bricks":[x,y,type,colour,effect,...]} on one
// line with no line break at the end.
std::string levelFileText(const std::vector<Brick>& bricks);

}  // namespace bf::levels
