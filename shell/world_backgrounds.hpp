#pragma once

#include "shell/game_state.hpp"

namespace bf {

class Screen;

// The number of the background image of each of a world's four layers
// (farthest back first), "bg_N"; world 0..7, any other gives null.
const int* worldBackgrounds(int world);

// Asks the canvas to get a world's layers ready ahead of its first level,
// so that no frame at the level's start waits for them.
void prepareWorldBackground(Screen& screen, int world);

}  // namespace bf
