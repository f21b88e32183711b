#pragma once

#include <string>
#include <vector>

#include "brick.hpp"
#include "shell/level_format.hpp"

namespace bf::levels {

// A layout's bricks as the level file holds them.
BrickRecord levelRecord(const Brick& brick);
std::vector<BrickRecord> levelRecords(const std::vector<Brick>& bricks);

// A level file's whole text: {"bricks":[x,y,type,colour,effect,...]} on one
// line with no line break at the end.
std::string levelFileText(const std::vector<Brick>& bricks);

}  // namespace bf::levels
