#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

class Brick;
class Screen;
struct Services;
class GameState;

// One record of a level file.
struct BrickRecord {
  double x = 0, y = 0;
  int type = 0;
  double colour = 0;
  std::string effect;
};

// The bounds of a level, which play refuses to build beyond: no more bricks
// than the bricks' area shows without overlap (10 across, 25 down), and no
// brick further than a room's width or height outside the room.
constexpr std::size_t kMaxLevelBricks = 250;
constexpr double kLevelMinX = -960, kLevelMaxX = 1920;
constexpr double kLevelMinY = -1600, kLevelMaxY = 3200;
inline bool brickInRange(double x, double y) {
  return x >= kLevelMinX && x <= kLevelMaxX && y >= kLevelMinY && y <= kLevelMaxY;
}

// A level file read: its records, or what is wrong with it.
struct LevelFile {
  std::vector<BrickRecord> records;
  std::optional<std::string> error;
};

// Reads the first line of a level file's text. A trailing partial record is
// ignored; anything else malformed is an error naming the problem.
LevelFile parseLevel(std::string_view text);
// Campaign level n: the shipped file, or an author's replacement
// (shell/level_store.hpp).
LevelFile readLevel(Services& services, const GameState& state, int level);
// The level the play screen plays now: the campaign's level `levelNum`, one
// of My levels, or the editor's layout under test.
LevelFile readPlayedLevel(Services& services, const GameState& state);
// Where the play screen goes when the level ends or is left: the title for
// the campaign, My levels for one of them, the editor for a test.
const char* screenAfterLevel(const GameState& state);
// The file number that `levelNum` plays: ((levelNum - 1) mod numLevels) + 1.
int levelFileNumber(double levelNum, double numLevels);

// Removes every brick and builds the current level with three star bricks;
// sets brickCount. Returns the load error, if the level could not be built.
std::optional<std::string> createLevel(Screen& screen);

// The bricks that count toward the win (all of them, or all but one), which
// is what brickCount holds: hidden bricks and bricks out of the ball's reach
// are not counted.
int countableBricks(const Screen& screen, const Brick* besides = nullptr);
// Whether no brick the ball can reach can ever break, hidden ones included:
// such a level is won as soon as it is built.
bool nothingToBreak(const Screen& screen);

}  // namespace bf
