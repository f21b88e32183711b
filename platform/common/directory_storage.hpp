#pragma once

#include <functional>
#include <string>

#include "engine/services.hpp"

namespace bf {

// Files in one folder on disk. Writes go to a temporary file of a fresh
// name, created exclusively and never through a link, that is flushed and
// renamed over the old one, so a crash or a full disk never leaves a
// truncated file and nothing in the folder can send a write elsewhere.
// With no folder at all (an empty root) nothing is read or written.
//
// One copy of the game at a time writes into a folder: the first to open it
// holds a lock on its file "brickfall.lock" for as long as it runs (the
// system drops it with the process, however that ends). Another copy that
// opens the folder meanwhile reads it but writes nothing, so that neither
// can write its older progress over what the other saved.
class DirectoryStorage : public Storage {
 public:
  // Makes the folder if needed and takes its lock if no running copy has it.
  explicit DirectoryStorage(std::string root);
  ~DirectoryStorage() override;
  DirectoryStorage(const DirectoryStorage&) = delete;
  DirectoryStorage& operator=(const DirectoryStorage&) = delete;

  bool exists(const std::string& name) const override;
  FileRead read(const std::string& name, std::size_t maxBytes) const override;
  bool writeAll(const std::string& name, std::string_view text) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::string lastError() const override { return lastError_; }
  std::string describe() const override;
  std::string writerElsewhere() const override { return writerElsewhere_; }
  // Only the copy that holds the folder removes anything, and of the names
  // `ours` accepts only "<name>.tmp-<pid>-<n>" of a process that is gone and
  // an older game's "<name>.tmp" beside its "<name>".
  int removeStaleTemps(const std::function<bool(std::string_view)>& ours) override;

  bool available() const { return !root_.empty(); }
  // Writes nothing from now on, saying why (the web page tells the game that
  // another tab holds the saves of the site).
  void refuseWrites(std::string why) { writerElsewhere_ = std::move(why); }

  // Called after every successful write (the web build syncs to IndexedDB).
  std::function<void()> afterWrite;

  // The temporary files of a save of `name` are `name` + this + a unique tail.
  static constexpr const char* kTempMark = ".tmp-";
  static constexpr const char* kLockFile = "brickfall.lock";

 private:
  std::string pathOf(const std::string& name) const;
  int createTemp(const std::string& name, std::string& tempPath);
  void takeLock();
  bool refused();

  std::string root_;
  std::string lastError_;
  std::string writerElsewhere_;
  int lockFd_ = -1;
  unsigned long tempsMade_ = 0;
};

}  // namespace bf
