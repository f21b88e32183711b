#pragma once

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bf {

// A window nobody sees and its renderer, torn down with SDL itself; the
// kinds below differ only in how they are made.
class BenchWindow {
 public:
  ~BenchWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }

 protected:
  BenchWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Drawn by SDL's software renderer.
class SoftwareWindow : public BenchWindow {
 public:
  SoftwareWindow(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("bench", 0, 0, width, height, 0);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) throw std::runtime_error(SDL_GetError());
  }
};

// Drawn by SDL's GL renderer, in a hidden window of the offscreen video
// driver (Mesa's llvmpipe on a machine without a GPU).
class GlWindow : public BenchWindow {
 public:
  GlWindow(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::unsetenv("SDL_RENDER_DRIVER");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    for (int i = 0; window_ != nullptr && i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl")
        renderer_ = SDL_CreateRenderer(window_, i, 0);
    }
    if (renderer_ == nullptr) throw std::runtime_error(std::string("no GL: ") + SDL_GetError());
  }
};

}  // namespace bf
