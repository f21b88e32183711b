#pragma once

#include <string>

#include "engine/font.hpp"
#include "engine/sprite.hpp"

namespace bf {

class Log;

// Where a game keeps its images and its font inside its assets folder. A
// game that names neither runs without them.
struct AssetFiles {
  std::string imageFolder;  // holds sprites.json and the images it lists
  std::string fontFile;     // the one font, baked in the game's four sizes
};

// The images and fonts of the game, loaded in the same way for every host:
// the headless game, the window and the benchmarks.
struct GameAssets {
  SpriteBank sprites;
  FontBank fonts;

  // A missing or broken file is logged and leaves placeholders.
  void load(const std::string& assetsDir, const AssetFiles& files, Log& log,
            FontBank::Baking baking = FontBank::Baking::Now);
};

}  // namespace bf
