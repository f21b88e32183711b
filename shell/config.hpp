#pragma once

#include <string>

namespace bf {

class Log;

// Identifiers of the outside services and the store page, read from one
// configuration file shipped with the game (assets/config/brickfall.ini).
struct GameConfig {
  std::string assetsDir;  // where the shipped levels, images and sounds live
  std::string analyticsProperty;
  std::string androidAppId, androidAppSignature;
  std::string iosAppId, iosAppSignature;
  std::string gameStartAppId, gameStartAppSignature;
  std::string storeUrl;
};

GameConfig loadGameConfig(const std::string& assetsDir, Log& log);

}  // namespace bf
