/*
 * Turns typed answers into level numbers, with the campaign form handing its digits to the plain
 * one.
 */
#include "editor/level_number.hpp"

#include "shell/game_state.hpp"

namespace bf {

std::optional<int> parseLevelNumber(std::string_view answer) {
  if (answer.empty()) return std::nullopt;
  long value = 0;
  for (char c : answer) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so a long answer is refused before value can overflow.
    if (value > kMaxEditorLevel) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> parseCampaignLevel(std::string_view answer) {
  if (answer.empty() || (answer[0] != 'c' && answer[0] != 'C')) return std::nullopt;
  // "c5" passes on "5"; a lone "c" passes on nothing and is refused.
  const std::optional<int> level = parseLevelNumber(answer.substr(1));
  if (!level || *level > kNumLevels) return std::nullopt;
  return level;
}

}  // namespace bf
