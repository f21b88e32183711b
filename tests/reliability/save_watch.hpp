#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/reliability/save_files.hpp"

namespace bf {
class HeadlessGame;
}

namespace bf::reliability {

// Looks at the two save files after every write the game makes: each
// rewrite of "data002" or "stars" must be whole and valid, and together
// they must never hold less progress than before.
class SaveWatch {
 public:
  explicit SaveWatch(std::string dataDir);

  // From now on every write of this game is checked.
  void attach(HeadlessGame& game);
  // Takes the files as they stand as the progress to keep (after the run
  // itself has changed them).
  void rebase();
  // Checks any file rewritten since the last look.
  void look();

  long settingsChecked() const { return settingsChecked_; }
  long starsChecked() const { return starsChecked_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  bool rewritten(const std::string& name, ino_t& known) const;
  void checkSettings();
  void checkStars();
  void fault(const std::string& what);

  std::string dir_;
  ino_t settingsInode_ = 0, starsInode_ = 0;
  SavedProgress kept_;
  long settingsChecked_ = 0, starsChecked_ = 0;
  std::vector<std::string> faults_;
};

// What the two files hold now, or why they cannot be read.
std::vector<std::string> filesProblems(const std::string& dataDir);

}  // namespace bf::reliability
