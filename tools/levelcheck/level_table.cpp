/*
 * Turns the plays of a level into one row of figures, checks the rows against the rules and prints
 * them as a Markdown table. summarise takes both bots' attempts and builds a row; ruleBreaks then
 * reads the finished rows, each on its own, against the level before it, and against the count of
 * slow levels in the whole run. Times stay in frames until they are put into text, and a time of
 * -1 means there was no win to measure. The rows are expected in rising level order.
 */
#include "tools/levelcheck/level_table.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace bf {

namespace {

constexpr long kFramesPerSecond = 60;

// The value at fraction q of the sorted values, rounding the rank up.
long percentile(std::vector<long> v, double q) {
  // With 10 values, q = 0.9 takes the 9th smallest; with 4 values, q = 0.5 takes the 2nd, the
  // lower of the middle two. The result is thus a time that really occurred, not an average.
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

// Stars caught in lost plays are left out; without a win the mean is 0.
double meanStarsOfWins(const std::vector<Attempt>& attempts) {
  int wins = 0, stars = 0;
  for (const Attempt& a : attempts)
    if (a.won) {
      ++wins;
      stars += a.stars;
    }
  return wins > 0 ? static_cast<double>(stars) / wins : 0;
}

std::string levelText(const LevelRow& row) {
  return "level " + std::to_string(row.level) + ": ";
}

// The levels on which the casual bot's median time to win is over `limit`
// (or which it never wins).
std::set<int> slowLevels(const std::vector<LevelRow>& rows, long limit) {
  // A level without a casual win has a median of -1, which would pass a plain comparison with the
  // limit, so it is tested for separately.
  std::set<int> out;
  for (const LevelRow& row : rows)
    if (row.casualMedianFrames < 0 || row.casualMedianFrames > limit) out.insert(row.level);
  return out;
}

}  // namespace

// Rounds to the nearest whole percent for display only; the rules compare the unrounded rates.
std::string percentText(double p) {
  return std::to_string(static_cast<int>(std::lround(p))) + "%";
}

std::string minutesText(long frames) {
  if (frames < 0) return "-";
  // Part seconds are dropped: 9059 frames are 150 whole seconds, shown as "2:30".
  const long seconds = frames / kFramesPerSecond;
  char text[24];
  std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

LevelRow summarise(int level, const std::vector<Attempt>& perfect,
                   const std::vector<Attempt>& casual) {
  LevelRow row;
  row.level = level;
  // The casual rate is divided by this count too, so both lists must hold the same number of
  // plays.
  row.seeds = static_cast<int>(perfect.size());
  std::vector<long> winFrames;
  for (const Attempt& a : perfect) {
    if (a.won) winFrames.push_back(a.frames);
    // Pockets are taken from lost plays as well, unlike the times to win.
    row.longestPocket = std::max(row.longestPocket, a.longestPocket);
  }
  std::vector<long> casualWinFrames;
  long casualPlay = 0, casualDry = 0;
  for (const Attempt& a : casual) {
    if (a.won) casualWinFrames.push_back(a.frames);
    // Keeps the order of the seeds, on which the world table relies. A win without stars is 0 and
    // so stays distinct from a loss.
    row.casualStarsBySeed.push_back(a.won ? a.stars : -1);
    row.casualPocket = std::max(row.casualPocket, a.longestPocket);
    casualPlay += a.frames;
    casualDry += a.dryFrames;
  }
  row.casualWins = static_cast<int>(casualWinFrames.size());
  row.casualMedianFrames = percentile(casualWinFrames, 0.5);
  // The frames of all plays are pooled, so long plays weigh more: 700 dry frames in a play of 1000
  // and none in a play of 9000 give 7%, not 35%.
  row.casualDryShare = casualPlay > 0 ? static_cast<double>(casualDry) / casualPlay : 0;
  row.perfectWins = static_cast<int>(winFrames.size());
  row.medianFrames = percentile(winFrames, 0.5);
  row.p90Frames = percentile(winFrames, 0.9);
  row.perfectStars = meanStarsOfWins(perfect);
  row.casualStars = meanStarsOfWins(casual);
  return row;
}

std::vector<RuleBreak> ruleBreaks(const std::vector<LevelRow>& rows, const LevelRules& rules) {
  std::vector<RuleBreak> out;
  const std::set<int> slow = slowLevels(rows, rules.casualMedianFrames);
  // Whole division: 20 levels at one in 8 allow 2 slow ones, and a run of fewer than 8 levels
  // allows none.
  const std::size_t slowAllowed = rows.size() / static_cast<std::size_t>(rules.slowLevelsPer);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LevelRow& row = rows[i];
    const std::string at = levelText(row);
    // World 0 marks the break as a level's own, which decides the list of known breaks it is
    // looked up in.
    auto add = [&](std::string text) { out.push_back({row.level, 0, std::move(text)}); };
    if (row.perfectRate() < rules.minPerfectRate)
      add(at + "the perfect bot wins " + std::to_string(row.perfectWins) + " of " +
          std::to_string(row.seeds));
    if (row.medianFrames > rules.maxMedianFrames || row.medianFrames < 0)
      add(at + "median " + minutesText(row.medianFrames) + " to win, over " +
          minutesText(rules.maxMedianFrames));
    // Without wins this is -1 and passes; the median rule above already reports such a level.
    if (row.p90Frames > rules.maxP90Frames)
      add(at + "90th percentile " + minutesText(row.p90Frames) + " to win, over " +
          minutesText(rules.maxP90Frames));
    if (row.longestPocket > rules.maxPocketFrames)
      add(at + "a ball goes " + minutesText(row.longestPocket) +
          " without touching the bat or a brick, over " + minutesText(rules.maxPocketFrames));
    // Counted from 0 here: with 8 levels per world, level 8 is in world 0 and level 9 in world 1.
    const int world = (row.level - 1) / rules.levelsPerWorld;
    if (world == 0 && row.casualRate() < rules.minFirstWorldCasual)
      add(at + "the casual bot wins " + percentText(row.casualRate()) +
          ", under the first world's " + percentText(rules.minFirstWorldCasual));
    if (row.casualRate() < rules.minCasualRate)
      add(at + "the casual bot wins " + percentText(row.casualRate()) + ", under " +
          percentText(rules.minCasualRate));
    // A level gets at most one of these two messages, the hard limit first. Once there are more
    // slow levels than allowed, every slow level not caught by the hard limit is reported, not
    // just those in excess.
    if (row.casualMedianFrames > rules.maxCasualMedianFrames || row.casualMedianFrames < 0)
      add(at + "the casual bot's median " + minutesText(row.casualMedianFrames) + " to win, over " +
          minutesText(rules.maxCasualMedianFrames));
    else if (slow.size() > slowAllowed && slow.count(row.level) != 0)
      add(at + "the casual bot's median " + minutesText(row.casualMedianFrames) + " to win, over " +
          minutesText(rules.casualMedianFrames) + " on " + std::to_string(slow.size()) + " of " +
          std::to_string(rows.size()) + " levels, more than " + std::to_string(slowAllowed));
    if (row.casualDryShare > rules.maxCasualDryShare)
      add(at + "the casual bot spends " + percentText(100 * row.casualDryShare) +
          " of its play over 10 s without breaking a brick, over " +
          percentText(100 * rules.maxCasualDryShare));
    // The rules below compare with the level before, so they are skipped for the first row and
    // after a gap in the levels. Rules that need no neighbour must stand above this line.
    if (i == 0 || rows[i - 1].level != row.level - 1) continue;
    const LevelRow& before = rows[i - 1];
    const bool opensWorld = (row.level - 1) % rules.levelsPerWorld == 0;
    // The first level of a world may be as hard as the one before it but not harder; how much
    // easier it is has no limit here.
    if (opensWorld && row.casualRate() < before.casualRate())
      add(at + "opens a world but the casual bot wins " + percentText(row.casualRate()) +
          ", less than the " + percentText(before.casualRate()) +
          " of the world before's last level");
    // Within a world, a rise from 40% to 55% still passes with a limit of 15 points; 56% breaks
    // the rule.
    if (!opensWorld && row.casualRate() > before.casualRate() + rules.maxCasualRise)
      add(at + "the casual bot wins " + percentText(row.casualRate()) + ", over " +
          std::to_string(static_cast<int>(rules.maxCasualRise)) +
          " points above the level before's " + percentText(before.casualRate()));
  }
  return out;
}

void writeTable(std::FILE* out, const std::vector<LevelRow>& rows, int levelsPerWorld) {
  std::fprintf(out,
               "| level | world | seeds | perfect wins | median to win | 90%% to win | casual wins "
               "| casual median | casual dry play | longest pocket | pocket (casual) "
               "| stars (perfect) | stars (casual) |\n"
               "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  // Worlds are printed counting from 1, pockets in seconds, and a time without any win as "-".
  for (const LevelRow& r : rows)
    std::fprintf(
        out, "| %d | %d | %d | %s | %s | %s | %s | %s | %s | %.1f s | %.1f s | %.1f | %.1f |\n",
        r.level, (r.level - 1) / levelsPerWorld + 1, r.seeds, percentText(r.perfectRate()).c_str(),
        minutesText(r.medianFrames).c_str(), minutesText(r.p90Frames).c_str(),
        percentText(r.casualRate()).c_str(), minutesText(r.casualMedianFrames).c_str(),
        percentText(100 * r.casualDryShare).c_str(),
        static_cast<double>(r.longestPocket) / kFramesPerSecond,
        static_cast<double>(r.casualPocket) / kFramesPerSecond, r.perfectStars, r.casualStars);
}

}  // namespace bf
