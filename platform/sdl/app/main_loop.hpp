#pragma once

#include <memory>

namespace bf {

class SdlGame;

// Runs the game until it ends. On the desktop the loop sleeps between
// frames (vsync, or SDL_Delay where there is none) and waits for events
// while paused; on the web the browser calls the same body once per
// animation frame, and this never returns.
void runMainLoop(std::unique_ptr<SdlGame> game);

}  // namespace bf
