#pragma once

#include <string>

namespace bf {

class Runtime;

// A small JSON picture of the running game for the web page, which its
// browser test reads: the screen, the frame count, the ms clock and the
// player's progress, under the game's own names; on the title also the world
// shown and the locked tab that is saying which level opens it; and the
// boxes of the buttons a finger can hit on the screen.
std::string describeForPage(Runtime& runtime);

}  // namespace bf
