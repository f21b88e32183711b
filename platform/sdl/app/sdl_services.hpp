#pragma once

#include <SDL.h>

#include "engine/services.hpp"

namespace bf {

// Log lines through SDL_Log: stderr on the desktop, the console on the web,
// the system log on phones.
class SdlLog : public Log {
 public:
  void info(std::string_view line) override;
  void warn(std::string_view line) override;
  void error(std::string_view line) override;
};

// Opens addresses in the system's browser (a new tab on the web).
class SdlBrowser : public Browser {
 public:
  explicit SdlBrowser(Log& log) : log_(log) {}
  void open(const std::string& url) override;

 private:
  Log& log_;
};

// What device this is: the one given on the command line, or else the
// platform SDL reports.
class SdlDevice : public Device {
 public:
  SdlDevice(SDL_Window* window, DeviceKind kind, bool sizeGiven, int fewestStartupFrames)
      : window_(window),
        kind_(kind),
        sizeGiven_(sizeGiven),
        fewestStartupFrames_(fewestStartupFrames) {}
  DeviceKind kind() const override { return kind_; }
  bool windowSizeGiven() const override { return sizeGiven_; }
  // Only a desktop's window is resized: a phone's screen is what it is, and
  // in a browser the page fits the canvas to the viewport (SDL would
  // otherwise give it a backing store of the asked size, not the shown one).
  void setWindowSize(int width, int height) override;
  bool touch() const override;
  bool prefersReducedMotion() const override;
  void vibrate(int ms) override;
  int fewestStartupFrames() const override { return fewestStartupFrames_; }

 private:
  SDL_Window* window_;
  DeviceKind kind_;
  bool sizeGiven_;
  int fewestStartupFrames_;
};

// Desktop unless `given` says otherwise or SDL_GetPlatform names a phone or
// the web.
DeviceKind detectDevice(DeviceKind given);

}  // namespace bf
