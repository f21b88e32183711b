/*
 * Points a screen's background layers at a world's sprites, building each name from a number in
 * that world's table: 7 gives "bg_7".
 */
#include "play/level_background.hpp"

#include <string>

#include "engine/runtime.hpp"
#include "engine/sprite.hpp"
#include "shell/world_backgrounds.hpp"

namespace bf {

void setLevelBackground(Screen& screen, int world) {
  const int* images = worldBackgrounds(world);
  if (images == nullptr) return;
  const SpriteBank& sprites = screen.rt().services().sprites;
  auto& layers = screen.backgrounds();
  for (int i = 0; i < Screen::kLayers; ++i)
    layers[static_cast<std::size_t>(i)].image = &sprites.get("bg_" + std::to_string(images[i]));
}

}  // namespace bf
