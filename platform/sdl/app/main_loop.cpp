#include "platform/sdl/app/main_loop.hpp"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/app/sdl_game.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/sdl/app/web_page.hpp"
#endif

namespace bf {

#ifdef __EMSCRIPTEN__

namespace {

void webFrame(void* game) {
  if (!static_cast<SdlGame*>(game)->iterate()) emscripten_cancel_main_loop();
}

}  // namespace

void runMainLoop(std::unique_ptr<SdlGame> game) {
  // The game lives as long as the page: the browser owns the loop.
  introduceToPage(*game);
  emscripten_set_main_loop_arg(webFrame, game.release(), 0, 1);
}

#else

namespace {

constexpr Uint32 kPausedWaitMs = 100;

// Rounded up: a frame is due up to a tenth of a frame early anyway, and
// rounding down would spin through the last millisecond before each frame.
void sleepUntilNextFrame(const SdlGame& game) {
  const double ms = std::ceil(game.secondsToNextFrame() * 1000);
  if (ms >= 1) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace

void runMainLoop(std::unique_ptr<SdlGame> game) {
  while (game->iterate()) {
    if (game->paused())
      SDL_WaitEventTimeout(nullptr, static_cast<int>(kPausedWaitMs));
    else
      sleepUntilNextFrame(*game);
  }
}

#endif

}  // namespace bf
