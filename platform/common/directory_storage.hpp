#pragma once

#include <functional>
#include <string>

#include "engine/services.hpp"

namespace bf {

// Files in one folder on disk. Writes go to a temporary file that is flushed
// and renamed over the old one, so a crash or a full disk never leaves a
// truncated file.
class DirectoryStorage : public Storage {
 public:
  explicit DirectoryStorage(std::string root);

  bool exists(const std::string& name) const override;
  std::optional<std::string> readAll(const std::string& name) const override;
  bool writeAll(const std::string& name, std::string_view text) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::string lastError() const override { return lastError_; }
  std::string describe() const override { return root_; }

  // Called after every successful write (the web build syncs to IndexedDB).
  std::function<void()> afterWrite;

 private:
  std::string pathOf(const std::string& name) const;
  std::string root_;
  std::string lastError_;
};

}  // namespace bf
