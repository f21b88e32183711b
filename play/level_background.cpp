#include "play/level_background.hpp"

#include <array>
#include <string>

#include "engine/runtime.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

// The background image of each layer (farthest back first), per world.
constexpr std::array<std::array<int, Screen::kLayers>, 8> kWorldBackgrounds{{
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

void setLevelBackground(Screen& screen, int world) {
  if (world < 0 || world >= static_cast<int>(kWorldBackgrounds.size())) return;
  const SpriteBank& sprites = screen.rt().services().sprites;
  auto& layers = screen.backgrounds();
  for (int i = 0; i < Screen::kLayers; ++i)
    layers[i].image =
        &sprites.get("bg_" + std::to_string(kWorldBackgrounds[world][static_cast<std::size_t>(i)]));
}

}  // namespace bf
