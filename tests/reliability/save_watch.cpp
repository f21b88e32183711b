/*
 * Checks the settings and stars files as the game writes them. The storage hook set by attach
 * calls look, which uses inodes to find the files replaced and sends each to its own check. A
 * check validates the text, compares it with kept_, the last progress accepted, and stores the new
 * progress only if nothing is wrong. After the run itself changes the files, rebase must come
 * before the next look, or the change is judged as a save by the game.
 */
#include "tests/reliability/save_watch.hpp"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/headless/headless_runner.hpp"
#include "shell/save.hpp"

namespace bf::reliability {

namespace {

constexpr std::size_t kFaultsKept = 20;

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string, not nullopt, so only a file that cannot be opened counts
  // as missing.
  text << in.rdbuf();
  return text.str();
}

ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

SaveWatch::SaveWatch(std::string dataDir) : dir_(std::move(dataDir)) {
  rebase();
}

void SaveWatch::attach(HeadlessGame& game) {
  game.storage().afterWrite = [this] { look(); };
}

void SaveWatch::rebase() {
  settingsInode_ = inodeOf(dir_ + "/" + kSettingsFile);
  starsInode_ = inodeOf(dir_ + "/" + kStarsFile);
  // Cleared first, so that a missing file leaves the default progress and nothing from the earlier
  // files.
  kept_ = {};
  if (auto text = readFile(dir_ + "/" + kSettingsFile)) kept_.levelReached = settingsLevel(*text);
  if (auto text = readFile(dir_ + "/" + kStarsFile))
    kept_.stars = StarsDocument::decodeOrEmpty(*text);
}

// A file is replaced whole by a rename, and its new inode is made while the
// old one still exists, so a rewrite always changes the inode.
bool SaveWatch::rewritten(const std::string& name, ino_t& known) const {
  const ino_t now = inodeOf(dir_ + "/" + name);
  if (now == known) return false;
  // Stored even when the file is gone (0), so its return counts as a rewrite.
  known = now;
  return now != 0;
}

void SaveWatch::look() {
  if (rewritten(kSettingsFile, settingsInode_)) checkSettings();
  if (rewritten(kStarsFile, starsInode_)) checkStars();
}

void SaveWatch::checkSettings() {
  ++settingsChecked_;
  const auto text = readFile(dir_ + "/" + kSettingsFile);
  if (!text) return fault("data002 vanished after a save");
  if (auto problem = settingsProblem(*text)) return fault("data002: " + *problem);
  // Only the level can differ from kept_, so the stars cause no fault here. After a fall from 7 to
  // 5 kept_ still holds 7, and another save of 5 is a fault again.
  SavedProgress now = kept_;
  now.levelReached = settingsLevel(*text);
  if (auto lost = progressLost(kept_, now)) return fault("data002: " + *lost);
  kept_ = now;
}

void SaveWatch::checkStars() {
  ++starsChecked_;
  const auto text = readFile(dir_ + "/" + kStarsFile);
  if (!text) return fault("stars vanished after a save");
  if (auto problem = starsProblem(*text)) return fault("stars: " + *problem);
  SavedProgress now = kept_;
  now.stars = StarsDocument::decodeOrEmpty(*text);
  if (auto lost = progressLost(kept_, now)) return fault("stars: " + *lost);
  kept_ = now;
}

void SaveWatch::fault(const std::string& what) {
  if (faults_.size() < kFaultsKept) faults_.push_back(what);
  // The 20th fault is followed at once by the note, making 21 entries; from then on neither test
  // holds and the list stops growing.
  if (faults_.size() == kFaultsKept) faults_.push_back("(later save faults left out)");
}

std::vector<std::string> filesProblems(const std::string& dataDir) {
  std::vector<std::string> problems;
  const auto settings = readFile(dataDir + "/" + kSettingsFile);
  if (!settings)
    problems.push_back("no data002");
  else if (auto p = settingsProblem(*settings))
    problems.push_back("data002: " + *p);
  const auto stars = readFile(dataDir + "/" + kStarsFile);
  if (!stars)
    problems.push_back("no stars file");
  else if (auto p = starsProblem(*stars))
    problems.push_back("stars: " + *p);
  return problems;
}

}  // namespace bf::reliability
