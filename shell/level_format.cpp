/*
 * Turns a level's text line into brick records and back, and scores how hard a layout is. Reading
 * takes the first line, finds its "bricks" list and walks it five values at a time, checking a
 * record before converting it. The strict reader gives up at the first bad record, while the
 * salvaging one skips it, counts it and goes on. Both share the same check, so they agree on what
 * a usable record is.
 */
#include "shell/level_format.hpp"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/json_read.hpp"

namespace bf {

namespace {

constexpr std::size_t kRecordSize = 5;

// A whole number written as 2.0 counts as a type, 1.5 does not. The range is tested here because
// recordAt casts the value to int unchecked.
bool isType(const nlohmann::json& v) {
  if (!v.is_number()) return false;
  const double t = v.get<double>();
  return t == std::floor(t) && t >= 0 && t <= 3;
}

// What is wrong with record k, if anything.
std::optional<std::string> recordProblem(const nlohmann::json& bricks, std::size_t k) {
  // The caller keeps k below the list's size divided by five, since these indexes are not checked.
  // Each kind test comes before the value is fetched, because fetching a value of the wrong kind
  // throws.
  const std::size_t at = k * kRecordSize;
  const std::string which = "brick " + std::to_string(k + 1);
  if (!bricks[at].is_number() || !bricks[at + 1].is_number())
    return which + " has a position that is not a number";
  if (!brickInRange(bricks[at].get<double>(), bricks[at + 1].get<double>()))
    return which + " lies outside the room";
  if (!isType(bricks[at + 2])) return which + " has a type that is not 0, 1, 2 or 3";
  if (!bricks[at + 3].is_number()) return which + " has a colour that is not a number";
  if (!bricks[at + 4].is_string() || !effectFromCode(bricks[at + 4].get_ref<const std::string&>()))
    return which + " has an effect that is not \"\", \"LR\", \"UD\" or \"HIDE\"";
  return std::nullopt;
}

// Call only for a record in which recordProblem found nothing: the conversions and the effect's
// dereference rely on it.
BrickRecord recordAt(const nlohmann::json& bricks, std::size_t k) {
  const std::size_t at = k * kRecordSize;
  return {bricks[at].get<double>(), bricks[at + 1].get<double>(),
          static_cast<int>(bricks[at + 2].get<double>()), bricks[at + 3].get<double>(),
          *effectFromCode(bricks[at + 4].get_ref<const std::string&>())};
}

LevelFile failed(std::string problem) {
  return {{}, std::move(problem)};
}

// The "bricks" list of the text's first line, or null when there is none.
const nlohmann::json* bricksOf(const nlohmann::json& doc) {
  // The pointer returned points into doc, so doc must outlive it. A discarded parse gives null
  // too, which lets salvageLevel pass on a failed mend without a test of its own.
  if (doc.is_discarded() || !doc.is_object()) return nullptr;
  const auto found = doc.find("bricks");
  return found == doc.end() ? nullptr : &*found;
}

nlohmann::json parseFirstLine(std::string_view text) {
  return parseBoundedJson(text.substr(0, text.find_first_of("\r\n")));
}

// A level line cut short after a value: what comes before the cut, with
// its list and object closed again.
nlohmann::json parseCutShort(std::string_view line) {
  // The value after the last comma goes too, as it may be half written: [40,60,0,3,"",80,6 becomes
  // [40,60,0,3,"",80], which is one whole record and a remainder. Without a comma there is nothing
  // to keep, and the result is a discarded document.
  const auto comma = line.rfind(',');
  if (comma == std::string_view::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
  std::string mended(line.substr(0, comma));
  mended += "]}";
  return nlohmann::json::parse(mended, nullptr, false);
}

// Whole numbers as integers, so they are written without decimals.
nlohmann::json numberJson(double v) {
  // Below 9e15 a double holds whole numbers exactly and fits the 64-bit integer, so the cast loses
  // nothing: 40.0 is written as 40, while 40.5 stays a decimal.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15)
    return static_cast<std::int64_t>(v);
  return v;
}

double typeWeight(int type) {
  switch (type) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 10;
    default:
      return 30;
  }
}

double weightedHeight(const BrickRecord& brick) {
  // A hidden brick of type 0 at y 200 gives (1 + 15) * 200 = 3200, a difficulty of 160; a moving
  // one of type 2 at y 100 gives 10 * 2 * 100 = 2000, a difficulty of 100.
  double weight = typeWeight(brick.type);
  if (brick.effect == BrickEffect::Hidden) weight += 15;
  if (isMoving(brick.effect)) weight *= 2;
  return weight * brick.y;
}

}  // namespace

std::string_view effectCode(BrickEffect effect) {
  switch (effect) {
    case BrickEffect::LeftRight:
      return "LR";
    case BrickEffect::UpDown:
      return "UD";
    case BrickEffect::Hidden:
      return "HIDE";
    case BrickEffect::None:
      break;
  }
  return "";
}

// Looks the code up through effectCode, so the two directions cannot drift apart. The empty code
// is a valid None; an unknown one, such as "lr" in small letters, gives nothing.
std::optional<BrickEffect> effectFromCode(std::string_view code) {
  for (BrickEffect e :
       {BrickEffect::None, BrickEffect::LeftRight, BrickEffect::UpDown, BrickEffect::Hidden})
    if (code == effectCode(e)) return e;
  return std::nullopt;
}

LevelFile parseLevel(std::string_view text) {
  const auto doc = parseFirstLine(text);
  if (doc.is_discarded()) return failed("it is not valid JSON");
  const nlohmann::json* bricks = bricksOf(doc);
  if (bricks == nullptr) return failed("it has no \"bricks\" list");
  if (!bricks->is_array()) return failed("its \"bricks\" entry is not a list");
  const std::size_t n = bricks->size() / kRecordSize;  // a trailing partial record is ignored
  if (n == 0) return failed("it holds no bricks");
  // Checked before any record is converted, so an oversized list costs no further work.
  if (n > kMaxLevelBricks)
    return failed("it holds " + std::to_string(n) + " bricks, more than the " +
                  std::to_string(kMaxLevelBricks) + " a level can have");
  LevelFile level;
  for (std::size_t k = 0; k < n; ++k) {
    if (auto problem = recordProblem(*bricks, k)) return failed(*problem);
    level.records.push_back(recordAt(*bricks, k));
  }
  return level;
}

SalvagedLevel salvageLevel(std::string_view text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  SalvagedLevel level;
  auto doc = nlohmann::json::parse(line, nullptr, false);
  if (doc.is_discarded()) {
    level.damaged = true;
    // The mended document may hold fewer values than the line did, so damaged stays set even when
    // every remaining record is good.
    doc = parseCutShort(line);
  }
  const nlohmann::json* bricks = bricksOf(doc);
  if (bricks == nullptr || !bricks->is_array()) {
    level.damaged = true;
    return level;
  }
  if (bricks->size() % kRecordSize != 0) level.damaged = true;
  const std::size_t n = bricks->size() / kRecordSize;
  for (std::size_t k = 0; k < n; ++k) {
    // A good record past the limit is counted as skipped as well, so the loss shows in lossy().
    if (!recordProblem(*bricks, k) && level.records.size() < kMaxLevelBricks)
      level.records.push_back(recordAt(*bricks, k));
    else
      ++level.skipped;
  }
  return level;
}

std::string encodeLevel(const std::vector<BrickRecord>& records) {
  nlohmann::json bricks = nlohmann::json::array();
  for (const BrickRecord& r : records) {
    bricks.push_back(numberJson(r.x));
    bricks.push_back(numberJson(r.y));
    bricks.push_back(r.type);
    bricks.push_back(numberJson(r.colour));
    bricks.push_back(effectCode(r.effect));
  }
  nlohmann::json doc = nlohmann::json::object();
  doc["bricks"] = std::move(bricks);
  return doc.dump();
}

std::string levelFileName(int level) {
  return std::to_string(level) + ".dat";
}

double brickDifficulty(const BrickRecord& brick) {
  return weightedHeight(brick) / 20;
}

double difficultyScore(const std::vector<BrickRecord>& bricks) {
  double sum = 0;
  for (const BrickRecord& b : bricks) sum += weightedHeight(b);
  return sum / 20;
}

}  // namespace bf
