#include "shell/config.hpp"

#include <fstream>
#include <sstream>

#include "engine/ini_store.hpp"
#include "engine/services.hpp"

namespace bf {

GameConfig loadGameConfig(const std::string& assetsDir, Log& log) {
  GameConfig config;
  config.assetsDir = assetsDir;
  const std::string path = assetsDir + "/config/brickfall.ini";
  std::ifstream in(path);
  if (!in) log.warn("No configuration file at " + path);
  std::stringstream text;
  text << in.rdbuf();
  const IniDocument ini = IniDocument::parse(text.str());
  auto get = [&](const char* section, const char* key) {
    const std::string* v = ini.find(section, key);
    return v != nullptr ? *v : std::string();
  };
  config.analyticsProperty = get("analytics", "property");
  config.androidAppId = get("ads.android", "app_id");
  config.androidAppSignature = get("ads.android", "app_signature");
  config.iosAppId = get("ads.ios", "app_id");
  config.iosAppSignature = get("ads.ios", "app_signature");
  config.gameStartAppId = get("ads.game_start", "app_id");
  config.gameStartAppSignature = get("ads.game_start", "app_signature");
  config.storeUrl = get("store", "url");
  return config;
}

}  // namespace bf
