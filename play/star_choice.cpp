/*
 * Marks which brick records hold a star, by redrawing random indices until enough different
 * eligible ones turn up.
 */
#include "play/star_choice.hpp"

#include "engine/random.hpp"
#include "play/brick.hpp"

namespace bf {

namespace {

constexpr int kStars = 3;

bool canHoldStar(const BrickRecord& r) {
  return r.type == kSingleHit || r.type == kDoubleHit;
}

}  // namespace

std::vector<bool> chooseStars(const std::vector<BrickRecord>& records, Random& random) {
  std::vector<bool> chosen(records.size(), false);
  int eligible = 0;
  for (const BrickRecord& r : records) eligible += canHoldStar(r) ? 1 : 0;
  // Too few eligible records would keep the loop below drawing forever. An empty list also leaves
  // here, before last could become -1.
  if (eligible < kStars) {
    for (std::size_t k = 0; k < records.size(); ++k) chosen[k] = canHoldStar(records[k]);
    return chosen;
  }
  const int last = static_cast<int>(records.size()) - 1;
  for (int found = 0; found < kStars;) {
    const auto r = static_cast<std::size_t>(random.integer(0, last));
    // A repeated draw must not count, or fewer than three records would be flagged.
    if (!canHoldStar(records[r]) || chosen[r]) continue;
    chosen[r] = true;
    ++found;
  }
  return chosen;
}

}  // namespace bf
