/*
 * Converts bricks to level records and leaves the scoring to the functions in bf.
 */
#include "difficulty.hpp"

#include "level_file.hpp"

namespace bf::levels {

double brickDifficulty(const Brick& brick) {
  return bf::brickDifficulty(levelRecord(brick));
}

double difficultyScore(const std::vector<Brick>& bricks) {
  return bf::difficultyScore(levelRecords(bricks));
}

}  // namespace bf::levels
