// The Brickfall program: the game in a window, or with --headless the same
// game without one, driven by a script.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game_hooks.hpp"
#include "app/options.hpp"
#include "app/page_state.hpp"
#ifndef __EMSCRIPTEN__
#include "platform/headless/headless_runner.hpp"
#endif
#ifdef BRICKFALL_HAS_SDL
#include <SDL.h>  // on Android and iOS this makes main() the SDL_main SDL starts

#include "platform/sdl/app/sdl_app.hpp"
#endif

int main(int argc, char** argv) {
  bf::AppOptions options;
  if (auto problem = bf::parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "brickfall: %s\n%s", problem->c_str(), bf::usageText());
    return 2;
  }
  if (options.help) {
    std::fputs(bf::helpText(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(bf::versionText(), stdout);
    return 0;
  }
  if (options.assetsDir.empty()) options.assetsDir = bf::findAssetsDir(argv[0], false);
  const bf::GameHooks hooks = bf::makeGameHooks();
  if (options.headless) {
#ifdef __EMSCRIPTEN__
    // Left out of the page, which is downloaded: with it come C++ streams
    // and locales, about 60 KB of code no visitor uses.
    std::fprintf(stderr, "brickfall: the browser build has no headless mode\n");
    return 2;
#else
    return bf::runHeadless(options.headlessOptions(), hooks);
#endif
  }
#ifdef BRICKFALL_HAS_SDL
  bf::SdlOptions sdl = options.sdlOptions();
  sdl.describeForPage = bf::describeForPage;
  return bf::runSdlApp(sdl, hooks);
#else
  std::fprintf(stderr, "brickfall: this build has no window; use --headless\n");
  return 2;
#endif
}
