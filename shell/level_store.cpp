#include "shell/level_store.hpp"

#include "engine/services.hpp"
#include "shell/game_state.hpp"

namespace bf {

namespace {

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

// A file of the data directory; `missing` says what it means that there is none.
LevelText readStored(Storage& storage, const std::string& name, const std::string& missing) {
  LevelText out;
  out.name = name;
  const FileRead file = storage.read(name, kLevelFileMaxBytes);
  if (file.ok())
    out.text = firstLine(file.text);
  else if (file.missing())
    out.problem = missing;
  else
    out.problem = name + " in " + storage.describe() + " could not be read (" + file.problem + ")";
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
  return levelFileName(level);
}

LevelText readCampaignText(Services& services, const GameState& state, int level) {
  const std::string override = campaignOverrideName(level);
  LevelText out = readStored(services.storage, override, {});
  if (out.text) return out;  // the author's file
  // An override that is there but cannot be read (or a data directory that
  // cannot be read at all) is no reason to lose the campaign's own level.
  if (!out.problem.empty())
    services.log.warn(out.problem + "; the game's own level " + std::to_string(level) +
                      " is played");
  out = {};
  out.name = oldLevelFileName(level);
  const FileRead shipped =
      readRegularFile(state.config.assetsDir + "/levels/" + out.name, kLevelFileMaxBytes);
  if (shipped.ok())
    out.text = firstLine(shipped.text);
  else if (shipped.missing())
    out.problem = out.name + " was not found";
  else
    out.problem = out.name + " could not be read (" + shipped.problem + ")";
  return out;
}

LevelText readMyLevelText(Services& services, int level) {
  return readStored(services.storage, myLevelFileName(level),
                    "My level " + std::to_string(level) + " does not exist");
}

bool myLevelExists(Services& services, int level) {
  return services.storage.exists(myLevelFileName(level));
}

int firstFreeMyLevel(Services& services) {
  int level = 1;
  while (level < kMaxMyLevel && myLevelExists(services, level)) ++level;
  return level;
}

// Whether the file reads as a level the editor wrote: a first line that
// parses as a level file, not just any file named like one.
bool editorLevel(Storage& storage, const std::string& name) {
  const FileRead file = storage.read(name, kLevelFileMaxBytes);
  return file.ok() && !parseLevel(withoutByteOrderMark(file.text)).error;
}

int moveOldLevels(Services& services) {
  Storage& storage = services.storage;
  int moved = 0;
  for (int level = 1; level <= kMaxMyLevel; ++level) {
    const std::string from = oldLevelFileName(level);
    if (!storage.exists(from) || !editorLevel(storage, from)) continue;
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
