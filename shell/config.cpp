/*
 * Fills the game's configuration from an ini file under the assets folder. Problems with the file
 * are logged as warnings and loading carries on, so the caller gets a GameConfig either way.
 */
#include "shell/config.hpp"

#include "engine/file_read.hpp"
#include "engine/ini_store.hpp"
#include "engine/services.hpp"

namespace bf {

namespace {

// 1,048,576 bytes, the size limit handed to the reader.
constexpr std::size_t kConfigMaxBytes = 1 << 20;

}  // namespace

GameConfig loadGameConfig(const std::string& assetsDir, Log& log) {
  GameConfig config;
  config.assetsDir = assetsDir;
  const std::string path = assetsDir + "/config/brickfall.ini";
  const FileRead read = readRegularFile(path, kConfigMaxBytes);
  if (read.missing()) log.warn("No configuration file at " + path);
  if (read.unreadable())
    log.warn("The configuration file " + path + " cannot be read: " + read.problem);
  // Parsing runs even after a failed read, on whatever text the read left.
  const IniDocument ini = IniDocument::parse(read.text);
  // An absent key becomes an empty string, so callers cannot tell it from a key set to nothing.
  // The value is copied, as the document lasts only until this function returns.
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
