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
class DirectoryStorage : public Storage {
 public:
  // Makes the folder if needed and removes temporary files an earlier run
  // left behind when it was stopped in the middle of a save.
  explicit DirectoryStorage(std::string root);

  bool exists(const std::string& name) const override;
  FileRead read(const std::string& name, std::size_t maxBytes) const override;
  bool writeAll(const std::string& name, std::string_view text) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::string lastError() const override { return lastError_; }
  std::string describe() const override;

  bool available() const { return !root_.empty(); }
  int staleFilesRemoved() const { return staleFilesRemoved_; }

  // Called after every successful write (the web build syncs to IndexedDB).
  std::function<void()> afterWrite;

  // The temporary files of a save of `name` are `name` + this + a unique tail.
  static constexpr const char* kTempMark = ".tmp-";

 private:
  std::string pathOf(const std::string& name) const;
  int createTemp(const std::string& name, std::string& tempPath);
  void removeStaleTemps();

  std::string root_;
  std::string lastError_;
  unsigned long tempsMade_ = 0;
  int staleFilesRemoved_ = 0;
};

}  // namespace bf
