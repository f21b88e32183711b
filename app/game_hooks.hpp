#pragma once

#include <string>

#include "engine/game_host.hpp"

namespace bf {

// The game as the runners see it: its state, its screens and its bot.
GameHooks makeGameHooks();

// The folder of the game's assets: beside the program, or the build's.
std::string findAssetsDir(const char* argv0);

}  // namespace bf
