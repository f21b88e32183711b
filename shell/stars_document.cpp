/*
 * Converts stars and scores to one line of JSON text and back. Decoding rejects overly deep
 * nesting, parses, then copies both arrays over a zero-filled document of fixed length, so
 * whatever is absent stays 0. Encoding writes the two arrays whole, stars first.
 */
#include "shell/stars_document.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ini_store.hpp"

namespace bf {

namespace {

constexpr int kMaxDepth = 64;  // deeper nesting is not a stars document

// Scans the raw characters ahead of the parse: 64 open brackets pass, the 65th ends the scan.
bool tooDeep(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    if (depth > kMaxDepth) return true;
  }
  return false;
}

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

int StarsDocument::totalStars() const {
  int sum = 0;
  for (int s : stars) sum += s;
  return sum;
}

std::optional<StarsDocument> StarsDocument::decode(std::string_view text, bool* repaired) {
  if (tooDeep(text)) return std::nullopt;
  // With exceptions off, a syntax error comes back as a discarded value.
  const auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  StarsDocument result;
  bool fixed = false;
  readArray(doc, "stars", 3, result.stars, fixed);
  // 1e15 lies below 2^53, so a double holds whole scores up to it exactly.
  readArray(doc, "scores", 1e15, result.scores, fixed);
  // A rejected text returns earlier and leaves `*repaired` untouched.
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
