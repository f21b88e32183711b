/*
 * Judges the text of the two save files and compares the progress they hold. The two problem
 * checks are strict and return a message for the first thing wrong, or nothing. settingsLevel is
 * lenient instead and gives a level from 1 to 65 whatever the value says. progressLost works on
 * values already read, so a file's text has to be checked before it is compared.
 */
#include "tests/reliability/save_files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ini_store.hpp"

namespace bf::reliability {

namespace {

// One key the settings must hold; low and high are themselves allowed.
struct SettingRange {
  const char* key;
  double low, high;
};

constexpr SettingRange kSettings[] = {
    {"level", 1, 65},     {"starcount", 0, 192}, {"ratecount", -10000000, 1e9},
    {"audiostate", 0, 1}, {"musicState", 0, 1},
};

std::optional<double> wholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // "5x" leaves end at the x, "2.5" differs from its floor, and infinities and NaN are refused;
  // "1e3" passes as 1000.
  if (*end != '\0' || !std::isfinite(value) || value != std::floor(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> settingsProblem(const std::string& text) {
  const IniDocument doc = IniDocument::parse(text);
  for (const SettingRange& s : kSettings) {
    const std::string* value = doc.find("gamesave", s.key);
    if (value == nullptr) return std::string("no \"") + s.key + "\" key";
    const auto number = wholeNumber(*value);
    if (!number) return std::string("\"") + s.key + "\" is not a whole number: " + *value;
    if (*number < s.low || *number > s.high)
      return std::string("\"") + s.key + "\" is out of range: " + *value;
  }
  return std::nullopt;
}

std::optional<std::string> starsProblem(const std::string& text) {
  if (text.empty()) return "the stars file is empty";
  if (text.find_first_of("\r\n") != std::string::npos) return "the stars file is not one line";
  bool repaired = false;
  const auto doc = StarsDocument::decode(text, &repaired);
  if (!doc) return "the stars file is not a stars document";
  // Decoding can succeed by repairing the text, so success alone is not enough.
  if (repaired) return "the stars file needed repair";
  return std::nullopt;
}

// Equal values pass. The level is compared before the entries and only the first loss is named;
// entry 0 belongs to level 1.
std::optional<std::string> progressLost(const SavedProgress& before, const SavedProgress& now) {
  if (now.levelReached < before.levelReached)
    return "levelReached fell from " + formatNumber(before.levelReached) + " to " +
           formatNumber(now.levelReached);
  for (int i = 0; i < StarsDocument::kEntries; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (now.stars.stars[at] < before.stars.stars[at])
      return "the stars of level " + std::to_string(i + 1) + " fell";
    if (now.stars.scores[at] < before.stars.scores[at])
      return "the best score of level " + std::to_string(i + 1) + " fell";
  }
  return std::nullopt;
}

double settingsLevel(const std::string& text) {
  const IniDocument doc = IniDocument::parse(text);
  const std::string* value = doc.find("gamesave", "level");
  if (value == nullptr) return 1;
  char* end = nullptr;
  const double level = std::strtod(value->c_str(), &end);
  // No number at the front gives 1; otherwise "7.9" becomes 7, "70" becomes 65 and "-3" becomes 1.
  if (end == value->c_str() || !std::isfinite(level)) return 1;
  return std::clamp(std::floor(level), 1.0, 65.0);
}

}  // namespace bf::reliability
