#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bf {

constexpr int kMaxEditorLevel = 9999;
// What the editor shows when an answer is no level number.
constexpr const char* kLevelNumbersOnly = "Level numbers only: 1 to 9999";

// A typed answer taken as a level number: digits only, 1 to 9999. Anything
// else (a path, a sign, a space, letters) is no level number, so a file name
// built from the answer always stays a plain name in the data directory.
std::optional<int> parseLevelNumber(std::string_view answer);

// The file a level number names: 5 gives "5.dat".
inline std::string levelFileName(int level) {
  return std::to_string(level) + ".dat";
}

}  // namespace bf
