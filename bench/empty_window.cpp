// What the platform costs before the game does anything: a window like the
// game's, with the renderer the game would choose (made by the game's own
// choice), showing an empty frame 60 times a second. Run by scripts/bench.sh
// beside the game to tell the floor apart:
//   bench_empty_window SECONDS [--renderer auto|accelerated|software] [--window WxH]
// prints the CPU and peak memory of showing empty frames. The game's other
// options are taken and left alone, so it starts as the game would.
// With BRICKFALL_FIRST_FRAME_EXIT=1 it ends after its first frame, printing
// when, as the game does, so bench_desktop can time its start-up the same way.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/sdl/render/renderer_choice.hpp"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
  double seconds = 10;
  int width = 480, height = 800;  // the game's window
  bf::RendererKind renderer = bf::RendererKind::Auto;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--window" && value != nullptr) {
      if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2) return false;
      ++i;
    } else if (arg == "--renderer" && value != nullptr) {
      const std::string kind = value;
      o.renderer = kind == "software"      ? bf::RendererKind::Software
                   : kind == "accelerated" ? bf::RendererKind::Accelerated
                                           : bf::RendererKind::Auto;
      ++i;
    } else if (i == 1 && arg[0] != '-') {
      o.seconds = std::stod(arg);
    } else if (arg == "--help") {
      return false;
    } else if (value != nullptr && value[0] != '-') {
      ++i;  // the game's other options (bench_desktop passes them): not ours
    }
  }
  return true;
}

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
  const bool exitAfterFirst = std::getenv("BRICKFALL_FIRST_FRAME_EXIT") != nullptr;
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: bench_empty_window [SECONDS] [--renderer auto|accelerated|software] "
                 "[--window WxH]\n");
    return 2;
  }
  const double seconds = options.seconds;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow(
      "floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | bf::windowFlagsFor(options.renderer));
  SDL_Renderer* renderer =
      window != nullptr ? bf::createWindowRenderer(window, options.renderer) : nullptr;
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
