// The page's floor: what a browser costs to show an SDL program built like
// the game (the same emscripten, SDL and renderer) that only clears its
// canvas and presents, once an animation frame. bench/web_cpu.mjs measures
// it beside the game.
#include <SDL.h>
#include <emscripten.h>

namespace {

struct Floor {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

void frame(void* data) {
  auto& floor = *static_cast<Floor*>(data);
  for (SDL_Event e; SDL_PollEvent(&e);) {
  }
  SDL_SetRenderDrawColor(floor.renderer, 0, 0, 0, 255);
  SDL_RenderClear(floor.renderer);
  SDL_RenderPresent(floor.renderer);
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  static Floor floor;
  floor.window =
      SDL_CreateWindow("floor", 0, 0, 480, 800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (floor.window != nullptr)
    floor.renderer = SDL_CreateRenderer(floor.window, -1, SDL_RENDERER_ACCELERATED);
  if (floor.renderer == nullptr) return 1;
  EM_ASM({
    if (Module.brickfallReady) Module.brickfallReady();
  });
  emscripten_set_main_loop_arg(frame, &floor, 0, 0);
  return 0;
}
