/*
 * Looks up the four background images of a world in a fixed table and passes their sprites to the
 * canvas to be prepared.
 */
#include "shell/world_backgrounds.hpp"

#include <array>
#include <string>

#include "engine/canvas.hpp"
#include "engine/runtime.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

constexpr std::array<std::array<int, Screen::kLayers>, kNumWorlds> kWorldBackgrounds{{
    {1, 2, 3, 4},
    {7, 8, 9, 10},
    {11, 12, 13, 14},
    {1, 2, 15, 16},
    {5, 2, 3, 6},
    {1, 3, 9, 10},
    {11, 12, 3, 4},
    {5, 2, 13, 14},
}};

}  // namespace

// The pointer leads into a constant table, so it stays valid; kLayers entries may be read from it.
const int* worldBackgrounds(int world) {
  if (world < 0 || world >= kNumWorlds) return nullptr;
  return kWorldBackgrounds[static_cast<std::size_t>(world)].data();
}

// World 4 prepares bg_5, bg_2, bg_3 and bg_6; a world out of range does nothing.
void prepareWorldBackground(const Screen& screen, int world) {
  const int* images = worldBackgrounds(world);
  if (images == nullptr) return;
  Services& services = screen.rt().services();
  for (int i = 0; i < Screen::kLayers; ++i)
    services.canvas.prepareBackground(services.sprites.get("bg_" + std::to_string(images[i])));
}

}  // namespace bf
