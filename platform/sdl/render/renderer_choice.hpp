#pragma once

#include <SDL.h>

#include <string>

namespace bf {

// How the window is drawn: `Auto` takes the accelerated renderer unless its
// GL draws on the CPU, where SDL's own software renderer does the same work
// for a fraction of the cost.
enum class RendererKind { Auto, Accelerated, Software };

// Whether a GL's renderer name (GL_RENDERER) is one of the GLs that draw on
// the CPU: Mesa's llvmpipe, softpipe and swrast, SwiftShader.
bool isSoftwareGl(const std::string& glRenderer);

// What the window needs to be made with for `kind` to be chosen cheaply.
Uint32 windowFlagsFor(RendererKind kind);

// Whether `devices` (a /dev folder) holds a GPU's node: a DRM card or
// render node, or NVIDIA's.
bool hasGpuDevice(const std::string& devices);

// The renderer for the window, as `kind` asks; logs which one and why.
// Null when none can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window, RendererKind kind);

}  // namespace bf
