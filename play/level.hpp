#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/level_format.hpp"

namespace bf {

class Brick;
class Screen;
struct Services;
class GameState;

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
int levelFileNumber(int levelNum, int numLevels);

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
