#include "shell/world_backgrounds.hpp"

#include <array>
#include <string>

#include "engine/canvas.hpp"
#include "engine/runtime.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

// Each world is one place of its own, the place its levels show: the toy
// box's sunny meadow, the stone keep at dusk, under the sea, the haunted
// night, deep space, the factory town, the lost temple, the fire mountain.
constexpr std::array<std::array<int, Screen::kLayers>, kNumWorlds> kWorldBackgrounds{{
    {1, 2, 3, 4},
    {5, 17, 18, 6},
    {19, 20, 21, 22},
    {7, 23, 24, 25},
    {11, 12, 13, 14},
    {26, 8, 9, 10},
    {27, 15, 28, 16},
    {29, 30, 31, 32},
}};

}  // namespace

// The pointer leads into a constant table, so it stays valid; kLayers entries may be read from it.
const int* worldBackgrounds(int world) {
  if (world < 0 || world >= kNumWorlds) return nullptr;
  return kWorldBackgrounds[static_cast<std::size_t>(world)].data();
}

void prepareWorldBackground(Screen& screen, int world) {
  const int* images = worldBackgrounds(world);
  if (images == nullptr) return;
  Services& services = screen.rt().services();
  for (int i = 0; i < Screen::kLayers; ++i)
    services.canvas.prepareBackground(services.sprites.get("bg_" + std::to_string(images[i])));
}

}  // namespace bf
