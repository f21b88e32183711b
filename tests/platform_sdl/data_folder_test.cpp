#include "platform/sdl/app/data_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace bf {
namespace {

// Puts an environment variable back as it was.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
    ::unsetenv(name);
  }
  ~SavedVariable() {
    if (value_) ::setenv(name_, value_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

// Without a home there is no per-user folder: the game is told so, and is
// not handed the folder it was started from.
TEST(DataFolderTest, NoHomeGivesNoFolderAndAGivenFolderIsKept) {
  EXPECT_EQ(findDataFolder("/some/where").path, "/some/where");
  const SavedVariable home("HOME"), xdg("XDG_DATA_HOME");
  const DataFolder none = findDataFolder("");
  EXPECT_EQ(none.path, "");
  EXPECT_FALSE(none.problem.empty());
}

}  // namespace
}  // namespace bf
