#include "shell/level_store.hpp"

#include <fstream>

#include "engine/services.hpp"
#include "shell/game_state.hpp"

namespace bf {

namespace {

std::optional<std::string> readShippedLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (in.bad()) return std::nullopt;
  return line;
}

LevelText readStored(Storage& storage, const std::string& name) {
  LevelText out;
  out.name = name;
  out.text = storage.readFirstLine(name);
  if (!out.text) out.problem = name + " in " + storage.describe() + " could not be read";
  return out;
}

}  // namespace

std::string myLevelFileName(int level) {
  return "my-level-" + std::to_string(level) + ".dat";
}

std::string campaignOverrideName(int level) {
  return "campaign-" + std::to_string(level) + ".dat";
}

std::string oldLevelFileName(int level) {
  return std::to_string(level) + ".dat";
}

LevelText readCampaignText(Services& services, const GameState& state, int level) {
  const std::string override = campaignOverrideName(level);
  if (services.storage.exists(override)) return readStored(services.storage, override);
  LevelText out;
  out.name = oldLevelFileName(level);
  out.text = readShippedLine(state.config.assetsDir + "/levels/" + out.name);
  if (!out.text) out.problem = out.name + " was not found";
  return out;
}

LevelText readMyLevelText(Services& services, int level) {
  const std::string name = myLevelFileName(level);
  if (!services.storage.exists(name)) {
    LevelText out;
    out.name = name;
    out.problem = "My level " + std::to_string(level) + " does not exist";
    return out;
  }
  return readStored(services.storage, name);
}

bool myLevelExists(Services& services, int level) {
  return services.storage.exists(myLevelFileName(level));
}

int firstFreeMyLevel(Services& services) {
  int level = 1;
  while (level < kMaxMyLevel && myLevelExists(services, level)) ++level;
  return level;
}

int moveOldLevels(Services& services) {
  Storage& storage = services.storage;
  int moved = 0;
  for (int level = 1; level <= kMaxMyLevel; ++level) {
    const std::string from = oldLevelFileName(level);
    if (!storage.exists(from)) continue;
    const std::string to = myLevelFileName(level);
    if (storage.exists(to)) {
      services.log.warn(from + " stays in " + storage.describe() + ": My level " +
                        std::to_string(level) + " already exists");
      continue;
    }
    if (!storage.rename(from, to)) {
      services.log.error("Could not move " + from + " to My levels: " + storage.lastError());
      continue;
    }
    services.log.info("Moved " + from + " to My levels as " + to);
    ++moved;
  }
  return moved;
}

}  // namespace bf
