#pragma once

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace bf {

// A window nobody sees, drawn by SDL's software renderer.
class SoftwareWindow {
 public:
  SoftwareWindow(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("bench", 0, 0, width, height, 0);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) throw std::runtime_error(SDL_GetError());
  }
  ~SoftwareWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bf
