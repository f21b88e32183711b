#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/headless/headless_runner.hpp"
#ifdef BRICKFALL_HAS_SDL
#include "platform/sdl/app/sdl_app.hpp"
#endif

namespace bf {

// The command line of the program.
struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  std::string scriptPath;
  std::string replay;  // a replay file's path, or a replay code
  std::optional<std::uint64_t> seed;
  long frames = -1;
  int level = 0;
  DeviceKind device = DeviceKind::Desktop;
  int windowWidth = 0, windowHeight = 0;
  bool autoplay = false;
  std::string renderer = "auto";  // the window's: auto, accelerated or software

  HeadlessOptions headlessOptions() const;
#ifdef BRICKFALL_HAS_SDL
  SdlOptions sdlOptions() const;
#endif
};

// Fills `options`; returns what is wrong with the command line, if anything.
std::optional<std::string> parseOptions(int argc, char** argv, AppOptions& options);
const char* usageText();
const char* helpText();
const char* versionText();

}  // namespace bf
