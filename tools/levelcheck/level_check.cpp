// Plays every level with the autoplay bot for several seeds and reports, per
// level, how often it was won, the median frames to win and the stars
// caught. Fails when a level is never won within the frame limit.
//
//   level_check [--levels A-B] [--seeds N] [--frames N] [--jobs N] [--assets DIR]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/game_hooks.hpp"
#include "play/controller_game.hpp"
#include "play/level_end.hpp"
#include "shell/game_state.hpp"
#include "shell/screens.hpp"

namespace bf {
namespace {

struct Options {
  int firstLevel = 1, lastLevel = kNumLevels;
  int seeds = 4;
  long frames = 36000;  // ten minutes of play
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string assets;
};

struct Attempt {
  bool won = false;
  long frames = 0;  // from the first frame of play to the win, or to the end
  int stars = 0;
};

// One seed of one level, in a data directory of its own.
Attempt play(const Options& o, int level, int seed) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("brickfall-levelcheck-" + std::to_string(level) + "-" + std::to_string(seed));
  std::filesystem::remove_all(dir);
  HeadlessOptions h;
  h.dataDir = dir.string();
  h.assetsDir = o.assets;
  h.seed = static_cast<std::uint64_t>(seed) * 7919 + static_cast<std::uint64_t>(level);
  h.level = level;
  h.draw = false;  // the checker looks at the game, never at the picture
  HeadlessGame game(h, makeGameHooks());
  while (game.runtime().screen().name() != kRoomMainGame) game.step();
  game.setAutoplay(true);
  Attempt a;
  for (long f = 0; f < o.frames; ++f) {
    game.step();
    Screen& screen = game.runtime().screen();
    if (screen.name() != kRoomMainGame) break;
    if (!a.won && screen.exists<GameWon>()) {
      a.won = true;
      a.frames = f + 1;
    }
    if (auto* c = screen.first<ControllerGame>()) a.stars = static_cast<int>(c->levelStars);
    if (!a.won && screen.exists<GameOver>()) {
      a.frames = f + 1;
      break;
    }
    if (!a.won) a.frames = f + 1;
  }
  std::filesystem::remove_all(dir);
  return a;
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (v == nullptr) return false;
    ++i;
    if (arg == "--levels") {
      if (std::sscanf(v, "%d-%d", &o.firstLevel, &o.lastLevel) == 1) o.lastLevel = o.firstLevel;
    } else if (arg == "--seeds") {
      o.seeds = std::atoi(v);
    } else if (arg == "--frames") {
      o.frames = std::atol(v);
    } else if (arg == "--jobs") {
      o.jobs = std::max(1, std::atoi(v));
    } else if (arg == "--assets") {
      o.assets = v;
    } else {
      return false;
    }
  }
  return o.firstLevel >= 1 && o.lastLevel <= kNumLevels && o.firstLevel <= o.lastLevel &&
         o.seeds > 0 && o.frames > 0;
}

long median(std::vector<long> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace
}  // namespace bf

int main(int argc, char** argv) {
  bf::Options o;
  if (!bf::parseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: level_check [--levels A-B] [--seeds N] [--frames N] [--jobs N] "
                 "[--assets DIR]\n");
    return 2;
  }
  if (o.assets.empty()) o.assets = bf::findAssetsDir(argv[0]);
  const int levels = o.lastLevel - o.firstLevel + 1;
  std::vector<bf::Attempt> results(static_cast<std::size_t>(levels * o.seeds));
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j)
    workers.emplace_back([&] {
      for (int k; (k = next++) < levels * o.seeds;)
        results[static_cast<std::size_t>(k)] =
            bf::play(o, o.firstLevel + k / o.seeds, k % o.seeds + 1);
    });
  for (auto& w : workers) w.join();

  std::printf("level  won   win-rate  median-frames  stars(per seed)\n");
  int neverWon = 0;
  std::vector<std::pair<long, int>> slowest;
  for (int l = 0; l < levels; ++l) {
    int wins = 0;
    std::vector<long> winFrames;
    std::string stars;
    for (int s = 0; s < o.seeds; ++s) {
      const bf::Attempt& a = results[static_cast<std::size_t>(l * o.seeds + s)];
      if (a.won) {
        ++wins;
        winFrames.push_back(a.frames);
      }
      stars += (a.won ? std::to_string(a.stars) : std::string("-")) + " ";
    }
    const long med = bf::median(winFrames);
    std::printf("%5d  %d/%d  %7.0f%%  %13ld  %s\n", o.firstLevel + l, wins, o.seeds,
                100.0 * wins / o.seeds, med, stars.c_str());
    if (wins == 0) ++neverWon;
    slowest.push_back({wins == 0 ? o.frames + 1 : med, o.firstLevel + l});
  }
  std::sort(slowest.rbegin(), slowest.rend());
  std::printf("\nlongest to win:");
  for (std::size_t i = 0; i < std::min<std::size_t>(5, slowest.size()); ++i)
    std::printf(" level %d (%s)", slowest[i].second,
                slowest[i].first > o.frames
                    ? "never"
                    : (std::to_string(slowest[i].first) + " frames").c_str());
  std::printf("\n%d of %d levels won on at least one seed within %ld frames\n", levels - neverWon,
              levels, o.frames);
  return neverWon == 0 ? 0 : 1;
}
