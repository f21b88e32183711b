#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bf::test {

// The renderers the game's window may draw with: SDL's own software one,
// and its GL one (here Mesa's llvmpipe, with no screen at all).
enum class TestRenderer { Software, Gl };

inline const char* nameOf(TestRenderer kind) {
  return kind == TestRenderer::Software ? "software" : "opengl";
}

// The renderers the pixel tests run on: both, but under the sanitizers,
// where the GL's driver and the shaders it compiles as the program runs
// allocate from code the leak check cannot name (the software renderer
// checks the canvas's own code there).
inline std::vector<TestRenderer> renderersToTest() {
#if defined(__SANITIZE_ADDRESS__)
  return {TestRenderer::Software};
#else
  return {TestRenderer::Software, TestRenderer::Gl};
#endif
}

// A window nobody sees, drawn by the renderer asked for, its pixels read
// back as the renderer drew them: for the software renderer its own
// surface (what it draws into a window's), for the GL a window of SDL's
// offscreen video driver.
class TestWindow {
 public:
  TestWindow(TestRenderer kind, int width, int height) : width_(width), height_(height) {
    if (kind == TestRenderer::Software) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
      if (renderer_ == nullptr) problem_ = SDL_GetError();
      return;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      problem_ = SDL_GetError();
      return;
    }
    videoUp_ = true;
    window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window_ == nullptr) {
      problem_ = SDL_GetError();
      return;
    }
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == nameOf(kind))
        renderer_ = SDL_CreateRenderer(window_, i, 0);
    }
    if (renderer_ == nullptr)
      problem_ = std::string("no ") + nameOf(kind) + " renderer: " + SDL_GetError();
  }
  ~TestWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Why there is no renderer, when there is none.
  const std::string& problem() const { return problem_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // What the window shows, RGBA, row after row.
  std::vector<std::uint8_t> pixels() const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4);
    return out;
  }

 private:
  int width_, height_;
  bool videoUp_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string problem_;
};

}  // namespace bf::test
