/*
 * Picks the save folder: a given path wins, then a fixed one under Emscripten, then SDL's per-user
 * folder.
 */
#include "platform/sdl/app/data_folder.hpp"

#include <SDL.h>

namespace bf {

DataFolder findDataFolder(const std::string& given) {
  if (!given.empty()) return {given, {}};
#ifdef __EMSCRIPTEN__
  return {"/data", {}};
#else
  char* pref = SDL_GetPrefPath("Brickfall", "Brickfall");
  if (pref == nullptr) return {{}, SDL_GetError()};
  // Copied first, because SDL's buffer is freed next.
  std::string dir = pref;
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return {dir, {}};
#endif
}

}  // namespace bf
