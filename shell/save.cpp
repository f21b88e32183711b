#include "shell/save.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ini_store.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "shell/game_state.hpp"
#include "shell/my_level_results.hpp"
#include "shell/stars_document.hpp"

namespace bf {

namespace {

constexpr const char* kSection = "gamesave";
constexpr const char* kNotice = "Progress cannot be saved";
constexpr const char* kOtherCopyNotice = "Open elsewhere: not saving";
constexpr double kNoticeMs = 4000;
constexpr double kOtherCopyNoticeMs = 8000;

// The player hears of every failed save; the log tells why once, when the
// saves start failing.
void reportSave(Services& services, SaveStatus& saves, bool ok, const std::string& why = {}) {
  if (ok) {
    if (saves.failing) services.log.info("Progress is being saved again");
    saves.failing = false;
    return;
  }
  if (!saves.failing)
    services.log.error("Progress cannot be saved in " + services.storage.describe() + ": " +
                       (why.empty() ? services.storage.lastError() : why));
  saves.notice = saves.otherCopy ? kOtherCopyNotice : kNotice;
  saves.noticeUntil = services.clock.ms() + kNoticeMs;
  saves.failing = true;
}

// A file that is there but could not be read may hold the player's
// progress: it is left as it is, and nothing is saved over it this run.
void refuseSaves(Services& services, SaveStatus& saves, const std::string& why) {
  if (saves.refused.empty())
    services.log.error(why + "; it is left as it is and progress is not saved this run");
  saves.refused = why;
  saves.failing = true;  // the log has said why
}

std::string cannotRead(const Services& services, const char* name, const std::string& problem) {
  return std::string(name) + " in " + services.storage.describe() + " could not be read (" +
         problem + ")";
}

void keepDamaged(Services& services, SaveStatus& saves, const char* name, const std::string& what,
                 const std::string& fallback, const std::string& why = "could not be read") {
  if (const auto aside = keepDamagedAside(services.storage, name)) {
    services.log.error("The " + what + " is damaged and " + why + "; it was kept aside as \"" +
                       *aside + "\" and " + fallback);
    return;
  }
  refuseSaves(services, saves,
              "The " + what + " " + name + " is damaged and could not be kept aside (" +
                  services.storage.lastError() + ")");
}

bool blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A damaged or hand-edited settings file must not lock levels away or jam
// a toggle: the highest open level is a whole number from 1 to one past the
// last level, and a switch that is not 0 is on.
int levelInRange(double level) {
  return static_cast<int>(std::clamp(std::floor(level), 1.0, kNumLevels + 1.0));
}

// A count the player's file holds, as a whole number the game can keep.
int count(double value) {
  constexpr double kLimit = 1e9;
  return static_cast<int>(std::clamp(std::floor(value), -kLimit, kLimit));
}

bool flag(double value) {
  return value != 0;
}

// -1 follows the device, 0 and 1 are the player's own choice.
ReducedMotion motionChoice(double value) {
  if (value == 0) return ReducedMotion::Off;
  if (value == 1) return ReducedMotion::On;
  return ReducedMotion::AsDevice;
}

// Only the first few serves matter (the hint), and a count cannot be negative.
int serveCount(double value) {
  return static_cast<int>(std::clamp(std::floor(value), 0.0, 1000.0));
}

// A file far larger than the game ever writes holds no progress of ours:
// it is set aside by name, unread, like any other damaged file.
std::string tooLarge(const FileRead& file) {
  return "was not read (" + file.problem + ")";
}

void readSettings(Services& services, GameState& state) {
  IniStore ini(services.storage, kSettingsFile);
  const FileRead file = ini.open(kSaveFileMaxBytes);
  if (file.tooLarge) {
    keepDamaged(services, state.saves, kSettingsFile, "settings file", "the settings start afresh",
                tooLarge(file));
  } else if (file.unreadable()) {
    refuseSaves(services, state.saves, cannotRead(services, kSettingsFile, file.problem));
  } else if (file.ok() && !blank(withoutByteOrderMark(file.text)) &&
             !ini.document().hasSection(kSection)) {
    keepDamaged(services, state.saves, kSettingsFile, "settings file", "the settings start afresh");
  }
  state.progress.levelReached = levelInRange(ini.read(kSection, "level", 1));
  state.progress.starsCount = count(ini.read(kSection, "starcount", 0));
  state.progress.rateMeCount = count(ini.read(kSection, "ratecount", 0));
  state.settings.audioState = flag(ini.read(kSection, "audiostate", 1));
  state.settings.musicState = flag(ini.read(kSection, "musicState", 1));
  // Settings files from before the comfort settings lack these keys.
  state.settings.vibration = flag(ini.read(kSection, "vibration", 1));
  state.settings.reducedMotion = motionChoice(ini.read(kSection, "reducedmotion", -1));
  state.settings.brickMarks = flag(ini.read(kSection, "brickmarks", 0));
  state.settings.serves = serveCount(ini.read(kSection, "serves", 0));
}

StarsDocument readStars(Services& services, SaveStatus& saves) {
  const FileRead file = services.storage.read(kStarsFile, kSaveFileMaxBytes);
  if (file.missing()) return {};
  if (file.tooLarge) {
    keepDamaged(services, saves, kStarsFile, "stars file", "progress starts from no stars",
                tooLarge(file));
    return {};
  }
  if (file.unreadable()) {
    refuseSaves(services, saves, cannotRead(services, kStarsFile, file.problem));
    return {};
  }
  std::string_view line = withoutByteOrderMark(file.text);
  line = line.substr(0, line.find_first_of("\r\n"));
  bool repaired = false;
  auto doc = StarsDocument::decode(line, &repaired);
  if (!doc) {
    keepDamaged(services, saves, kStarsFile, "stars file", "progress starts from no stars");
    return {};
  }
  if (repaired)
    services.log.warn("The stars file had missing or out-of-range entries; they were repaired");
  return std::move(*doc);
}

// Another copy of the game saves into the same folder: this one plays on
// without saving, and says so as it starts.
void giveWayToOtherCopy(Services& services, SaveStatus& saves) {
  const std::string other = services.storage.writerElsewhere();
  if (other.empty()) return;
  saves.otherCopy = true;
  saves.refused = "This copy of the game plays without saving: " + other;
  saves.failing = true;  // the log says why once, here
  services.log.error(saves.refused);
  saves.notice = kOtherCopyNotice;
  saves.noticeUntil = services.clock.ms() + kOtherCopyNoticeMs;
}

// A level is open when the one before it has been won, and a won level has
// its stars or its best score in the stars file, whatever the settings say.
void openLevelsWon(Services& services, GameState& state) {
  const StarsDocument& doc = state.progress.stars;
  int open = 1;
  for (int i = 0; i < StarsDocument::kLevels; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (doc.stars[at] > 0 || doc.scores[at] > 0) open = i + 2;
  }
  if (open <= state.progress.levelReached) return;
  services.log.warn("The settings file opened levels up to " +
                    formatNumber(state.progress.levelReached) + " but the stars file shows level " +
                    formatNumber(open - 1) + " won; levels up to " + formatNumber(open) +
                    " are open");
  state.progress.levelReached = open;
}

KeptProgress progressOf(const GameState& state) {
  return {state.progress, state.settings.audioState, state.settings.musicState};
}

void restore(GameState& state, const KeptProgress& kept) {
  state.progress = kept.progress;
  state.settings.audioState = kept.audioState;
  state.settings.musicState = kept.musicState;
}

}  // namespace

std::optional<std::string> keepDamagedAside(Storage& storage, const std::string& name) {
  for (int copy = 0; copy < kKeptDamagedCopies; ++copy) {
    const std::string aside = name + ".bad" + (copy == 0 ? "" : "." + std::to_string(copy));
    if (storage.rename(name, aside)) return aside;
  }
  return std::nullopt;
}

namespace {

// "<before><number><after>", as "my-level-5.dat".
bool numberedName(std::string_view name, std::string_view before, std::string_view after) {
  if (name.size() <= before.size() + after.size() || name.substr(0, before.size()) != before ||
      name.substr(name.size() - after.size()) != after)
    return false;
  const std::string_view number =
      name.substr(before.size(), name.size() - before.size() - after.size());
  return number.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool isOwnFileName(std::string_view name) {
  for (const char* own : {kSettingsFile, kStarsFile, kMyLevelResultsFile, kEventLogFile})
    if (name == own) return true;
  // My levels, and the best won runs kept of campaign levels and My levels.
  return numberedName(name, "my-level-", ".dat") || numberedName(name, "replay-", ".bfr") ||
         numberedName(name, "replay-my-", ".bfr");
}

void removeLeftoverSaves(Services& services) {
  const int removed = services.storage.removeStaleTemps(isOwnFileName);
  if (removed > 0)
    services.log.info("Removed " + formatNumber(removed) +
                      " temporary files of saves that never finished");
}

void noteSave(Services& services, SaveStatus& saves, bool ok, const std::string& why) {
  reportSave(services, saves, ok, why);
}

void saveIni(Services& services, GameState& state) {
  state.saves.kept = progressOf(state);
  // My levels' results have a file of their own, written whenever it can be.
  const bool myLevelsOk = saveMyLevelResults(services, state);
  if (!state.saves.refused.empty()) {
    reportSave(services, state.saves, false);
    return;
  }
  IniStore ini(services.storage, kSettingsFile);
  ini.open(kSaveFileMaxBytes);
  ini.write(kSection, "level", state.progress.levelReached);
  ini.write(kSection, "starcount", state.progress.starsCount);
  ini.write(kSection, "ratecount", state.progress.rateMeCount);
  ini.write(kSection, "audiostate", state.settings.audioState);
  ini.write(kSection, "musicState", state.settings.musicState);
  ini.write(kSection, "vibration", state.settings.vibration);
  ini.write(kSection, "reducedmotion", static_cast<int>(state.settings.reducedMotion));
  ini.write(kSection, "brickmarks", state.settings.brickMarks);
  ini.write(kSection, "serves", state.settings.serves);
  const bool settingsOk = ini.close();
  const bool starsOk = services.storage.writeAll(kStarsFile, state.progress.stars.encode());
  reportSave(services, state.saves, settingsOk && starsOk && myLevelsOk);
}

void loadProgress(Services& services, GameState& state) {
  state.music = kNoSound;
  if (state.saves.kept) return restore(state, *state.saves.kept);
  giveWayToOtherCopy(services, state.saves);
  readSettings(services, state);
  state.progress.stars = readStars(services, state.saves);
  openLevelsWon(services, state);
  state.saves.kept = progressOf(state);
}

}  // namespace bf
