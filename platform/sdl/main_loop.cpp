#include "platform/sdl/main_loop.hpp"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/sdl_game.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Called by the page's visibilitychange handler: 1 when the page is hidden,
// 0 when it shows again. The game picks it up as an event.
extern "C" EMSCRIPTEN_KEEPALIVE void brickfall_set_paused(int paused) {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  event.user.code = paused != 0 ? bf::SdlGame::kPageHidden : bf::SdlGame::kPageShown;
  SDL_PushEvent(&event);
}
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
  emscripten_set_main_loop_arg(webFrame, game.release(), 0, 1);
}

#else

namespace {

constexpr Uint32 kPausedWaitMs = 100;

void sleepUntilNextFrame(const SdlGame& game) {
  const double ms = std::floor(game.secondsToNextFrame() * 1000);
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
