#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/score.hpp"

namespace bf {

// Stars earned (0..3) and best score (0 or more) of every level; entry i is
// level i + 1. The game state holds it decoded; it is JSON text only in
// the stars file.
struct StarsDocument {
  static constexpr int kEntries = 200;
  static constexpr int kLevels = 64;  // entries from here on stay 0
  std::vector<int> stars = std::vector<int>(kEntries, 0);
  std::vector<Score> scores = std::vector<Score>(kEntries, 0);

  std::string encode() const;  // one line, no line break
  int totalStars() const;
  // A won level's stars and score, never lowering what is there.
  void recordWin(int level, int levelStars, Score score);
  Score bestScore(int level) const;  // 0 for a level it has no entry for

  bool operator==(const StarsDocument&) const = default;

  // A text that is not a JSON object gives nothing. An object is repaired:
  // missing or short arrays and entries become 0, stars are clamped to
  // 0..3 and scores to 0..kMaxScore, all as whole numbers, and entries past
  // the last level are 0. `repaired` tells whether anything had to change.
  static std::optional<StarsDocument> decode(std::string_view text, bool* repaired = nullptr);
  // The document, or the empty one if unreadable, for readers of a stars
  // text the game has written (the game itself reads and writes the stars
  // file only in loadProgress and saveIni, shell/save.cpp).
  static StarsDocument decodeOrEmpty(std::string_view text);
};

std::string emptyStarsText();

}  // namespace bf
