// Which renderer draws the window: a GL that draws on the CPU is told apart
// from a GPU's, and a window without any GL still gets a renderer.
#include "platform/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>


namespace bf {
namespace {

TEST(RendererChoice, TellsSoftwareGlsFromGpus) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Google SwiftShader", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}

// SDL's dummy video has no GL: every choice ends on the software renderer.
TEST(RendererChoice, EveryChoiceDrawsWhereThereIsNoGl) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (RendererKind kind :
       {RendererKind::Auto, RendererKind::Accelerated, RendererKind::Software}) {
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = createWindowRenderer(window, kind);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    EXPECT_STREQ(info.name, "software");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace bf
