/*
 * Carries the engine's log lines, links and device questions to SDL or, on the web, partly to the
 * browser through small JavaScript functions. The device kind is settled by detectDevice and then
 * handed to SdlDevice. On the web, touch and reduced motion are asked of the browser instead,
 * whatever that kind is.
 */
#include "platform/sdl/app/sdl_services.hpp"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// What the browser knows of the phone it runs on, asked every frame: each
// query is parsed once and kept, its answer following the system's.
EM_JS(int, brickfall_touch_screen, (), {
  var query =
      Module.brickfallCoarsePointer ||
      (Module.brickfallCoarsePointer = window.matchMedia && matchMedia("(pointer: coarse)"));
  return query && query.matches ? 1 : 0;
});
// Without matchMedia the query is undefined, which counts as no preference.
EM_JS(int, brickfall_prefers_reduced_motion, (), {
  var query = Module.brickfallReducedMotion ||
              (Module.brickfallReducedMotion =
                   window.matchMedia && matchMedia("(prefers-reduced-motion: reduce)"));
  return query && query.matches ? 1 : 0;
});
EM_JS(void, brickfall_vibrate, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});
#endif

namespace bf {

namespace {

void logLine(SDL_LogPriority priority, std::string_view line) {
  // A string_view need not end in a null, so its length goes along; passed as an argument, a % in
  // the line is not read as a format.
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%.*s", static_cast<int>(line.size()),
                 line.data());
}

}  // namespace

void SdlLog::info(std::string_view line) {
  logLine(SDL_LOG_PRIORITY_INFO, line);
}
void SdlLog::warn(std::string_view line) {
  logLine(SDL_LOG_PRIORITY_WARN, line);
}
void SdlLog::error(std::string_view line) {
  logLine(SDL_LOG_PRIORITY_ERROR, line);
}

void SdlBrowser::open(const std::string& url) {
  // A failure is only logged: the caller is not told.
  if (SDL_OpenURL(url.c_str()) != 0) log_.warn("Cannot open " + url + ": " + SDL_GetError());
}

void SdlDevice::setWindowSize(int width, int height) {
  if (kind_ == DeviceKind::Desktop) SDL_SetWindowSize(window_, width, height);
}

bool SdlDevice::touch() const {
#ifdef __EMSCRIPTEN__
  return brickfall_touch_screen() != 0;
#else
  return kind_ == DeviceKind::Android || kind_ == DeviceKind::IOS;
#endif
}

bool SdlDevice::prefersReducedMotion() const {
#ifdef __EMSCRIPTEN__
  return brickfall_prefers_reduced_motion() != 0;
#else
  return false;
#endif
}

void SdlDevice::vibrate(int ms) {
#ifdef __EMSCRIPTEN__
  brickfall_vibrate(ms);
#else
  (void)ms;  // SDL has no phone buzz of its own; a rumble device is not a phone
#endif
}

DeviceKind detectDevice(DeviceKind given) {
  // Desktop also stands for nothing given: Desktop on an Android phone yields Android, while IOS
  // on a desktop stays IOS.
  if (given != DeviceKind::Desktop) return given;
  const std::string platform = SDL_GetPlatform();
  if (platform == "Android") return DeviceKind::Android;
  if (platform == "iOS") return DeviceKind::IOS;
  if (platform == "Emscripten") return DeviceKind::Browser;
  return DeviceKind::Desktop;
}

}  // namespace bf
