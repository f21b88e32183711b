#pragma once

#include <string>

#include "engine/game_host.hpp"

namespace bf {

// The game as the runners see it: its state, its screens and its bot.
GameHooks makeGameHooks();

// The folder of the game's assets, found from where the program is: beside
// it (the build's programs), or where an installed program's are. Without
// either, the build's own (the tools and tests, which run from elsewhere),
// unless `buildFallback` is off: the game itself, which then names the first
// place it looked.
std::string findAssetsDir(const char* argv0, bool buildFallback = true);

}  // namespace bf
