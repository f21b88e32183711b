#include "shell/save.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ini_store.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "shell/game_state.hpp"
#include "shell/stars_document.hpp"

namespace bf {

namespace {

constexpr const char* kSection = "gamesave";
constexpr double kNoticeMs = 4000;

void reportSave(Services& services, GameState& state, bool ok) {
  if (ok) {
    if (state.saveFailing) services.log.info("Progress is being saved again");
    state.saveFailing = false;
    return;
  }
  if (!state.saveFailing) {  // one notice, not one per save
    services.log.error("Progress cannot be saved in " + services.storage.describe() + ": " +
                       services.storage.lastError());
    state.saveNotice = "Progress cannot be saved";
    state.saveNoticeUntil = services.clock.ms() + kNoticeMs;
  }
  state.saveFailing = true;
}

// A damaged or hand-edited settings file must not lock levels away or jam
// a toggle: the highest open level is a whole number from 1 to one past the
// last level, and a switch that is not 0 is on.
double levelInRange(double level) {
  return std::clamp(std::floor(level), 1.0, kNumLevels + 1.0);
}

double flag(double value) {
  return value == 0 ? 0 : 1;
}

std::string readStars(Services& services) {
  auto line = services.storage.readFirstLine(kStarsFile);
  if (!line) return emptyStarsText();
  bool repaired = false;
  auto doc = StarsDocument::decode(*line, &repaired);
  if (!doc) {
    const bool kept = services.storage.rename(kStarsFile, kBadStarsFile);
    services.log.error(
        std::string("The stars file is damaged and could not be read; ") +
        (kept ? "it was kept aside as \"stars.bad\"" : "it could not be kept aside") +
        " and progress starts from no stars");
    return emptyStarsText();
  }
  if (repaired) {
    services.log.warn("The stars file had missing or out-of-range entries; they were repaired");
    return doc->encode();
  }
  return *line;
}

}  // namespace

void saveIni(Services& services, GameState& state) {
  IniStore ini(services.storage, kSettingsFile);
  ini.open();
  ini.write(kSection, "level", state.levelReached);
  ini.write(kSection, "starcount", state.starsCount);
  ini.write(kSection, "ratecount", state.rateMeCount);
  ini.write(kSection, "audiostate", state.audioState);
  ini.write(kSection, "musicState", state.musicState);
  const bool settingsOk = ini.close();
  const bool starsOk = services.storage.writeAll(kStarsFile, state.stars);
  reportSave(services, state, settingsOk && starsOk);
}

void loadProgress(Services& services, GameState& state) {
  IniStore ini(services.storage, kSettingsFile);
  ini.open();
  state.levelReached = levelInRange(ini.read(kSection, "level", 1));
  state.starsCount = ini.read(kSection, "starcount", 0);
  state.rateMeCount = ini.read(kSection, "ratecount", 0);
  state.audioState = flag(ini.read(kSection, "audiostate", 1));
  state.musicState = flag(ini.read(kSection, "musicState", 1));
  state.music = kNoSound;
  state.stars = readStars(services);
}

}  // namespace bf
