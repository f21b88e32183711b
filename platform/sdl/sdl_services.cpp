/*
 * Hands log lines, web links, window resizing and platform detection to SDL. The log levels differ
 * only in the priority they pass on.
 */
#include "platform/sdl/sdl_services.hpp"

#include <string>

namespace bf {

namespace {

void logLine(SDL_LogPriority priority, std::string_view line) {
  // A string_view need not end in a zero, so its length goes along as the precision.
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
  if (SDL_OpenURL(url.c_str()) != 0) log_.warn("Cannot open " + url + ": " + SDL_GetError());
}

void SdlDevice::setWindowSize(int width, int height) {
  if (kind_ == DeviceKind::Desktop) SDL_SetWindowSize(window_, width, height);
}

DeviceKind detectDevice(DeviceKind given) {
  // Desktop doubles as the value to detect from: a given Android stays Android on a PC.
  if (given != DeviceKind::Desktop) return given;
  const std::string platform = SDL_GetPlatform();
  if (platform == "Android") return DeviceKind::Android;
  if (platform == "iOS") return DeviceKind::IOS;
  if (platform == "Emscripten") return DeviceKind::Browser;
  return DeviceKind::Desktop;
}

}  // namespace bf
