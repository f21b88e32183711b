/*
 * Compares each level's score with one earlier level's and returns a sentence for each that fails
 * to rise.
 */
#include "progression.hpp"

#include <cstdio>

namespace bf::levels {
namespace {

std::string levelName(std::size_t index) {
  return "level " + std::to_string(index + 1);
}

std::string scoreText(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", score);
  return text;
}

std::string notAbove(std::size_t later, std::size_t earlier, const std::vector<double>& scores) {
  return levelName(later) + " scores " + scoreText(scores[later]) + ", not above " +
         levelName(earlier) + "'s " + scoreText(scores[earlier]);
}

}  // namespace

std::vector<std::string> checkProgression(const std::vector<double>& scores, int levelsPerWorld) {
  std::vector<std::string> faults;
  auto perWorld = static_cast<std::size_t>(levelsPerWorld);
  for (std::size_t i = 1; i < scores.size(); ++i) {
    bool opensWorld = i % perWorld == 0;
    // With eight levels per world, index 8 is held against 0 and index 9 against 8. levelsPerWorld
    // must not be zero, as it divides the index.
    std::size_t earlier = opensWorld ? i - perWorld : i - 1;
    // An equal score is a fault too.
    if (scores[i] <= scores[earlier]) faults.push_back(notAbove(i, earlier, scores));
  }
  return faults;
}

}  // namespace bf::levels
