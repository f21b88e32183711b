#pragma once

#include <string>
#include <vector>

namespace bf::levels {

// Difficulty rises level by level inside a world, and each world opens harder
// than the one before opened. A world may open easier than the previous one
// ended, since it starts by teaching its new bricks.
std::vector<std::string> checkProgression(const std::vector<double>& scores, int levelsPerWorld);

}  // namespace bf::levels
