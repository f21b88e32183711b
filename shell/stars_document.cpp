#include "shell/stars_document.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ini_store.hpp"
#include "engine/json_read.hpp"

namespace bf {

namespace {

// Reads one array member into `out`, repairing as it goes.
template <typename Number>
void readArray(const nlohmann::json& doc, const char* key, double high, std::vector<Number>& out,
               bool& repaired) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_array()) {
    repaired = true;
    return;
  }
  if (it->size() != out.size()) repaired = true;
  // Surplus entries are dropped, and a short array leaves the zeros already in `out`.
  const std::size_t n = std::min(it->size(), out.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& v = (*it)[i];
    double value = v.is_number() ? v.get<double>() : 0;
    if (!v.is_number() || !std::isfinite(value)) value = 0;
    // No level holds entries past the last one: stars there would open worlds.
    const bool level = i < static_cast<std::size_t>(StarsDocument::kLevels);
    // With `high` 3, 2.7 becomes 2, 5 becomes 3 and -1 becomes 0; each differs from what was read,
    // so it counts as a repair.
    const double fixed = level ? std::clamp(std::floor(value), 0.0, high) : 0;
    if (fixed != value || !v.is_number()) repaired = true;
    out[i] = static_cast<Number>(fixed);
  }
}

std::optional<std::size_t> entryOf(int level) {
  if (level < 1 || level > StarsDocument::kEntries) return std::nullopt;
  return static_cast<std::size_t>(level - 1);
}

template <typename Number>
void appendArray(std::string& out, const std::vector<Number>& values) {
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += formatNumber(values[i]);
  }
  out += ']';
}

}  // namespace

std::string StarsDocument::encode() const {
  std::string out = "{\"stars\":";
  appendArray(out, stars);
  out += ",\"scores\":";
  appendArray(out, scores);
  out += '}';
  return out;
}

void StarsDocument::recordWin(int level, int levelStars, Score score) {
  const auto at = entryOf(level);
  if (!at) return;
  // A level holds three stars at most, whatever the record says.
  stars[*at] = std::max(stars[*at], std::clamp(levelStars, 0, 3));
  scores[*at] = std::max(scores[*at], score);
}

Score StarsDocument::bestScore(int level) const {
  const auto at = entryOf(level);
  return at ? scores[*at] : 0;
}

int StarsDocument::totalStars() const {
  int sum = 0;
  for (int s : stars) sum += s;
  return sum;
}

std::optional<StarsDocument> StarsDocument::decode(std::string_view text, bool* repaired) {
  const auto doc = parseBoundedJson(text);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  StarsDocument result;
  bool fixed = false;
  readArray(doc, "stars", 3, result.stars, fixed);
  readArray(doc, "scores", static_cast<double>(kMaxScore), result.scores, fixed);
  if (repaired != nullptr) *repaired = fixed;
  return result;
}

StarsDocument StarsDocument::decodeOrEmpty(std::string_view text) {
  auto doc = decode(text);
  return doc ? *doc : StarsDocument{};
}

std::string emptyStarsText() {
  return StarsDocument{}.encode();
}

}  // namespace bf
