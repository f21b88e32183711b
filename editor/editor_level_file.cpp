/*
 * Converts between a level file's line and brick records, where each brick is five values in a row
 * in one flat list. Decoding judges every record by itself, so a bad one costs only that brick.
 */
#include "editor/editor_level_file.hpp"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace bf {

namespace {

constexpr std::size_t kRecordSize = 5;

bool isEffect(const nlohmann::json& v) {
  if (!v.is_string()) return false;
  const std::string& e = v.get_ref<const std::string&>();
  return e.empty() || e == "LR" || e == "UD" || e == "HIDE";
}

// Accepts 2 and 2.0 but not 2.5, so the cast to int in recordAt() loses nothing.
bool isType(const nlohmann::json& v) {
  if (!v.is_number()) return false;
  const double t = v.get<double>();
  return t == std::floor(t) && t >= 0 && t <= 3;
}

// The caller must keep k below the number of whole records, as the five indexes are not checked
// here.
std::optional<BrickRecord> recordAt(const nlohmann::json& bricks, std::size_t k) {
  const std::size_t at = k * kRecordSize;
  if (!bricks[at].is_number() || !bricks[at + 1].is_number() || !isType(bricks[at + 2]) ||
      !bricks[at + 3].is_number() || !isEffect(bricks[at + 4]))
    return std::nullopt;
  return BrickRecord{bricks[at].get<double>(), bricks[at + 1].get<double>(),
                     static_cast<int>(bricks[at + 2].get<double>()), bricks[at + 3].get<double>(),
                     bricks[at + 4].get<std::string>()};
}

// Whole numbers as integers, so they are written without decimals.
nlohmann::json numberJson(double v) {
  // Below 9e15 a double holds whole numbers exactly and the cast fits 64 bits: 120.0 is written as
  // 120, while 120.5 stays a decimal.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15)
    return static_cast<std::int64_t>(v);
  return v;
}

}  // namespace

EditorLevel decodeEditorLevel(std::string_view text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // With exceptions turned off, bad JSON comes back as a discarded value, which the check below
  // turns into an empty level.
  const auto doc = nlohmann::json::parse(line, nullptr, false);
  EditorLevel level;
  if (doc.is_discarded() || !doc.is_object()) return level;
  const auto found = doc.find("bricks");
  if (found == doc.end() || !found->is_array()) return level;
  // Integer division drops a partial record: 12 values give 2 records, and the last 2 values are
  // not counted as skipped.
  const std::size_t n = found->size() / kRecordSize;
  for (std::size_t k = 0; k < n; ++k) {
    auto record = recordAt(*found, k);
    if (record && brickInRange(record->x, record->y) && level.records.size() < kMaxLevelBricks)
      level.records.push_back(std::move(*record));
    else
      ++level.skipped;
  }
  return level;
}

std::string encodeEditorLevel(const std::vector<BrickRecord>& records) {
  nlohmann::json bricks = nlohmann::json::array();
  for (const BrickRecord& r : records) {
    bricks.push_back(numberJson(r.x));
    bricks.push_back(numberJson(r.y));
    bricks.push_back(r.type);
    bricks.push_back(numberJson(r.colour));
    bricks.push_back(r.effect);
  }
  nlohmann::json doc = nlohmann::json::object();
  doc["bricks"] = std::move(bricks);
  return doc.dump();
}

}  // namespace bf
