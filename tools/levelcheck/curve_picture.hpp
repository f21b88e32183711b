#pragma once

#include <string>
#include <vector>

#include "tools/levelcheck/level_table.hpp"

namespace bf {

// The difficulty curve as a PNG picture, level by level across the worlds:
// above, the casual bot's win rate (0 to 100 %, guides every 25); below, its
// median time to win (0 to 5 minutes, guides every minute, 3:00 brighter).
// World numbers stand under their bands. Returns false if it cannot write.
bool writeCurvePicture(const std::string& path, const std::vector<LevelRow>& rows,
                       int levelsPerWorld);

}  // namespace bf
