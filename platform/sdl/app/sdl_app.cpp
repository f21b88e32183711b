#include "platform/sdl/app/sdl_app.hpp"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/app/freed_memory.hpp"
#include "platform/sdl/app/main_loop.hpp"
#include "platform/sdl/app/sdl_game.hpp"
#include "platform/sdl/app/web_page.hpp"
#include "platform/sdl/render/renderer_choice.hpp"

namespace bf {

namespace {

constexpr int kDefaultWidth = 480, kDefaultHeight = 800;

void setHints(const SdlOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Playing a phone on a desktop: the mouse arrives as touches.
  if (options.device == DeviceKind::Android || options.device == DeviceKind::IOS)
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
}

SDL_Window* createWindow(const SdlOptions& options) {
  const int w = options.windowWidth > 0 ? options.windowWidth : kDefaultWidth;
  const int h = options.windowHeight > 0 ? options.windowHeight : kDefaultHeight;
  return SDL_CreateWindow(
      "Brickfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | windowFlagsFor(options.renderer));
}

int fail(const char* what) {
  std::fprintf(stderr, "brickfall: %s: %s\n", what, SDL_GetError());
  SDL_Quit();
  return 1;
}

}  // namespace

int runSdlApp(const SdlOptions& options, const GameHooks& hooks) {
  returnLargeBlocksWhenFreed();
  sendLogToConsole();
  setHints(options);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL");
#ifndef __EMSCRIPTEN__
  // Game controllers come and go while the game runs; without them the
  // keyboard and the mouse still play.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    SDL_Log("No game controllers: %s", SDL_GetError());
#endif
  SDL_Window* window = createWindow(options);
  if (window == nullptr) return fail("cannot open a window");
  SDL_Renderer* renderer = createWindowRenderer(window, options.renderer);
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    return fail("cannot draw in the window");
  }
  returnFreedMemory();  // a renderer tried and let go leaves its memory behind
  runMainLoop(std::make_unique<SdlGame>(options, hooks, window, renderer));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace bf
