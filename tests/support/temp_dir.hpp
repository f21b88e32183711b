#pragma once

#include <string>

namespace bf::test {

// The whole file as it is on disk; empty when it cannot be read.
std::string readFile(const std::string& path);

// A fresh directory under the system's temporary folder, removed with its
// files when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace bf::test
