// Which renderer draws the window: a GL that draws on the CPU is told apart
// from a GPU's, and a window without any GL still gets a renderer.
#include "platform/sdl/render/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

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

// A machine with no GPU node needs no GL loaded to know it draws on the CPU.
TEST(RendererChoice, FindsAGpuByItsDeviceNode) {
  struct Case {
    const char* node;  // none: an empty folder
    bool gpu;
  };
  const Case cases[] = {
      {nullptr, false}, {"by-path", false}, {"renderD128", true},
      {"card0", true},  {"nvidia0", true},  {"nvidiactl", true},
  };
  for (const Case& c : cases) {
    test::TempDir devices;
    if (c.node != nullptr) std::ofstream(devices.path() + "/" + c.node).put('\n');
    EXPECT_EQ(hasGpuDevice(devices.path()), c.gpu) << (c.node ? c.node : "empty");
  }
  EXPECT_FALSE(hasGpuDevice("/no/such/folder"));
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
