#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// Stars earned (0..3) and best score (0 or more) of every level; entry i is
// level i + 1. Held in the game state as its JSON text.
struct StarsDocument {
  static constexpr int kEntries = 200;
  static constexpr int kLevels = 64;  // entries from here on stay 0
  std::vector<int> stars = std::vector<int>(kEntries, 0);
  std::vector<double> scores = std::vector<double>(kEntries, 0);

  std::string encode() const;  // one line, no line break
  int totalStars() const;

  // A text that is not a JSON object gives nothing. An object is repaired:
  // missing or short arrays and entries become 0, stars are clamped to
  // 0..3 and scores to 0 or more, all as whole numbers, and entries past
  // the last level are 0. `repaired` tells whether anything had to change.
  static std::optional<StarsDocument> decode(std::string_view text, bool* repaired = nullptr);
  // What every reader uses: the document, or the empty one if unreadable.
  static StarsDocument decodeOrEmpty(std::string_view text);
};

std::string emptyStarsText();

}  // namespace bf
