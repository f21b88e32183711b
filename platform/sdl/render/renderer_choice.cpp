#include "platform/sdl/render/renderer_choice.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace bf {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

using GetString = const unsigned char* (*)(unsigned);

// GL_RENDERER of the context current now.
std::string currentGlRenderer() {
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return "";
  const unsigned char* name = getString(kGlRenderer);
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

#ifdef __EMSCRIPTEN__
// In the browser the page keeps its WebGL, whatever draws behind it.
std::string glRendererOf(SDL_Renderer*) {
  return "";
}
#else
bool usesGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return std::strncmp(info.name, "opengl", 6) == 0;
}

// The GL renderer's name, read while the renderer's context is current
// (SDL's GL renderers make it current when they are made).
std::string glRendererOf(SDL_Renderer* renderer) {
  return usesGl(renderer) ? currentGlRenderer() : "";
}
#endif

// On a window made for GL, a bare context tells the GL's name for less than
// SDL's GL renderer costs to make (it compiles its shaders at once).
std::string probeGl(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0) return "";
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) return "";
  std::string name = currentGlRenderer();
  SDL_GL_DeleteContext(context);
  return name;
}

void logChoice(SDL_Renderer* renderer, const std::string& why) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Drawing with %s%s: %s", info.name,
              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", vsync" : "", why.c_str());
}

SDL_Renderer* accelerated(SDL_Window* window) {
  SDL_Renderer* r =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return r != nullptr ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

// SDL's software renderer draws into the window's own surface, shown by the
// windowing system itself: SDL would otherwise show that surface through a
// GL texture, the software GL's work again.
SDL_Renderer* software(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<const char*, 5> kSoftware = {"llvmpipe", "softpipe", "swrast", "swiftshader",
                                                    "software rasterizer"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](const char* s) { return name.find(s) != std::string::npos; });
}

bool hasGpuDevice(const std::string& devices) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(devices, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0 || name.rfind("nvidia", 0) == 0)
      return true;
  }
  return false;
}

namespace {

// A Linux machine without a GPU's device node has no GL but one that draws
// on the CPU: it need not be loaded (its start costs as much as the rest of
// the game's start) to know.
bool withoutGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  return !hasGpuDevice("/dev/dri") && !hasGpuDevice("/dev");
#else
  return false;
#endif
}

}  // namespace

Uint32 windowFlagsFor(RendererKind kind) {
#if defined(__linux__) && !defined(__ANDROID__)
  return kind == RendererKind::Auto && !withoutGpu() ? SDL_WINDOW_OPENGL : 0;
#else
  (void)kind;
  return 0;
#endif
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, RendererKind kind) {
  if (kind == RendererKind::Software) {
    if (SDL_Renderer* r = software(window)) {
      logChoice(r, "asked for on the command line");
      return r;
    }
  }
  if (kind == RendererKind::Auto && withoutGpu()) {
    if (SDL_Renderer* s = software(window)) {
      logChoice(s, "no GPU here (no device in /dev/dri), so the only GL would draw on the CPU");
      return s;
    }
  }
  if (kind == RendererKind::Auto) {
    const std::string gl = probeGl(window);
    if (isSoftwareGl(gl)) {
      if (SDL_Renderer* s = software(window)) {
        logChoice(s, "the only GL here, " + gl + ", draws on the CPU");
        return s;
      }
    }
  }
  SDL_Renderer* r = accelerated(window);
  if (r == nullptr) {
    r = software(window);
    if (r != nullptr) logChoice(r, std::string("no accelerated renderer: ") + SDL_GetError());
    return r;
  }
  const std::string gl = glRendererOf(r);
  if (kind == RendererKind::Auto && isSoftwareGl(gl)) {
    SDL_DestroyRenderer(r);
    if (SDL_Renderer* s = software(window)) {
      logChoice(s, "the only GL here, " + gl + ", draws on the CPU");
      return s;
    }
    r = accelerated(window);
    if (r == nullptr) return nullptr;
  }
  logChoice(r, gl.empty() ? std::string("the accelerated renderer") : "GL " + gl);
  return r;
}

}  // namespace bf
