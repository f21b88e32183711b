/*
 * Gives a test its own directory and plain access to the files in it. Names are joined to the
 * directory's path, and bytes pass unchanged because the streams are binary.
 */
#include "tests/support/temp_dir.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bf::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brickfall-test-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself, so the pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Removal needs the owner's rights on the folder, which a test may have taken away. Errors are
  // dropped, as a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream out(file(name), std::ios::binary);
  out << text;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TempDir::read(const std::string& name) const {
  return readFile(file(name));
}

bool TempDir::exists(const std::string& name) const {
  return std::filesystem::exists(file(name));
}

}  // namespace bf::test
