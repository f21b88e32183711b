/*
 * Prints a fixed-width text table with a header and one line per level.
 */
#include "score_table.hpp"

#include <algorithm>

namespace bf::levels {

void printScoreTable(std::FILE* out, const std::vector<Level>& levels) {
  std::fprintf(out, "%5s  %-7s  %6s  %9s  %9s\n", "level", "world", "bricks", "countable", "score");
  for (const Level& level : levels) {
    auto countable = std::count_if(level.bricks.begin(), level.bricks.end(), countsTowardWin);
    // The widths repeat the header's, so both must change together; the cast makes the count fit
    // %ld.
    std::fprintf(out, "%5d  World %d  %6zu  %9ld  %9.1f\n", level.number, level.world,
                 level.bricks.size(), static_cast<long>(countable), level.score);
  }
}

}  // namespace bf::levels
