/*
 * Joins each non-empty name to the assets directory and loads it; with Baking::Beside, fonts may
 * still be baking on return.
 */
#include "engine/game_assets.hpp"

namespace bf {

void GameAssets::load(const std::string& assetsDir, const AssetFiles& files, Log& log,
                      FontBank::Baking baking) {
  if (!files.imageFolder.empty()) sprites.load(assetsDir + "/" + files.imageFolder, log);
  if (!files.fontFile.empty()) fonts.load(assetsDir + "/" + files.fontFile, log, baking);
}

}  // namespace bf
