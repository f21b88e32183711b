// What the platform costs before the game does anything: a window like the
// game's, with the same renderer, showing an empty frame 60 times a second.
// Run by scripts/bench.sh beside the game to tell the floor apart:
//   bench_empty_window SECONDS   CPU and peak memory of showing empty frames
// With BRICKFALL_FIRST_FRAME_EXIT=1 it ends after its first frame, printing
// when, as the game does, so bench_desktop can time its start-up the same way.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr int kWidth = 480, kHeight = 800;  // the game's window
constexpr double kFrameSeconds = 1.0 / 60;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
  const bool exitAfterFirst = std::getenv("BRICKFALL_FIRST_FRAME_EXIT") != nullptr;
  const double seconds = argc > 1 && argv[1][0] != '-' ? std::stod(argv[1]) : 10;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window != nullptr
          ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
  if (renderer == nullptr) return 1;
  const double start = now();
  double cpuFrom = 0, from = 0;
  for (long frame = 0;; ++frame) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      if (exitAfterFirst) {
        std::printf("first frame shown at %.0f\n", now() * 1e6);
        break;
      }
      cpuFrom = cpuSeconds();
      from = now();
    }
    if (now() - start >= seconds) break;
    const double due = start + (frame + 1) * kFrameSeconds;
    const double wait = due - now();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000 + 0.999));
  }
  if (!exitAfterFirst) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("figure floor/cpu_percent_of_one_core %.6g\n",
                100 * (cpuSeconds() - cpuFrom) / (now() - from));
    std::printf("figure floor/peak_resident_mb %.6g\n", usage.ru_maxrss / 1024.0);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
