/*
 * Takes the run just played as a Replay, keeps a level's best won run on storage, and reads it
 * back. noteAttemptStart copies the level and clock into state.attempt and clears its ended flag,
 * so it has to come before endAttempt. endAttempt puts its work off to the frame's end, where it
 * either judges the replay being watched or builds the run with runOf and hands a won one to
 * keepIfBest. Recording and watching both go through playStateHash, so the two ends can be
 * compared.
 */
#include "play/replay_run.hpp"

#include <cstring>

#include "play/ball.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "shell/game_state.hpp"
#include "shell/save.hpp"

namespace bf {

namespace {

// 64-bit FNV-1a over the exact bits of each double, so the tiniest difference in a position
// changes the hash.
class Fnv {
 public:
  void add(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    // Shifting takes the lowest byte first whatever the machine's byte order.
    for (int k = 0; k < 8; ++k) hash_ = (hash_ ^ ((bits >> (8 * k)) & 0xff)) * 0x100000001b3ull;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

GameState& stateOf(Runtime& rt) {
  return static_cast<GameState&>(rt.app());
}

// Better: a higher score, or as high in fewer frames.
bool better(const Replay& a, const Replay& b) {
  // With 5000 points each, a run ending at frame 900 beats one ending at 1200; a full tie is not
  // better, so the kept run stays.
  return a.score > b.score || (a.score == b.score && a.endFrame < b.endFrame);
}

// Written atomically; a damaged kept file is kept aside first. Nothing here
// is ever the reason a save fails: what goes wrong is logged and play goes on.
void keepIfBest(Services& services, const Replay& run) {
  const std::string name = keptReplayName(run.myLevel, run.level);
  Storage& storage = services.storage;
  const FileRead file = storage.read(name, kMaxReplayFileBytes);
  // A file that cannot be read may still hold a better run, so it is not written over.
  if (file.unreadable()) {
    services.log.warn(name + " could not be read (" + file.problem + "); the run is not kept");
    return;
  }
  if (file.ok()) {
    const ReplayRead kept = decodeReplay(file.text);
    // A kept run from other rules gives way whatever its score, since watchReplay would refuse it.
    if (kept.replay && kept.replay->rules == run.rules && !better(run, *kept.replay)) return;
    if (!kept.replay) {
      const auto aside = keepDamagedAside(storage, name);
      if (!aside) {
        services.log.warn("The damaged " + name + " could not be kept aside; the run is not kept");
        return;
      }
      services.log.warn("The damaged " + name + " was kept aside as " + *aside);
    }
  }
  const std::vector<std::uint8_t> bytes = encodeReplay(run);
  if (!storage.writeAll(
          name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
    services.log.warn("The best run could not be kept in " + name + ": " + storage.lastError());
}

Replay runOf(Runtime& rt, const ScreenVisit& visit, bool won) {
  const GameState& state = stateOf(rt);
  const Screen& screen = rt.screen();
  Replay r;
  r.myLevel = state.attempt.source == LevelSource::MyLevel;
  r.level = state.attempt.levelNum;
  r.layout = r.myLevel ? state.attempt.layout : "";
  r.layoutHash = layoutHashOf(state.attempt.layout);
  r.visit = visit;
  r.clockPaused = state.attempt.clock.paused;
  r.clockPausedAt = state.attempt.clock.pausedAt;
  r.clockPausedTotal = state.attempt.clock.pausedTotal;
  r.endFrame = screen.frame();
  r.won = won;
  if (const ControllerGame* c = screen.first<ControllerGame>()) {
    r.score = c->record().gamescore;
    // Only the replay's star count stops at 3; playStateHash takes the uncapped one.
    r.stars = std::min(3, c->record().levelStars);
  }
  r.endHash = playStateHash(screen);
  return r;
}

}  // namespace

// The order of the adds is part of the result: changing it, or what is added, makes replays
// already kept fail their end check.
std::uint64_t playStateHash(const Screen& screen) {
  Fnv h;
  h.add(static_cast<double>(screen.frame()));
  h.add(stateOf(const_cast<Screen&>(screen).rt()).brickCount);
  if (const ControllerGame* c = screen.first<ControllerGame>()) {
    h.add(static_cast<double>(c->record().gamescore));
    h.add(c->record().levelStars);
  }
  screen.forEach<Brick>([&](const Brick& b) {
    h.add(b.x);
    h.add(b.y);
    h.add(b.hp);
    h.add(b.type);
  });
  screen.forEach<Ball>([&](const Ball& b) {
    h.add(b.x);
    h.add(b.y);
    h.add(b.dx);
    h.add(b.dy);
    h.add(b.spd);
    h.add(b.stuck ? 1 : 0);
  });
  return h.value();
}

void noteAttemptStart(ControllerGame& controller) {
  GameState& state = controller.gs();
  state.attempt.source = state.levelSource;
  state.attempt.levelNum = state.levelNum;
  state.attempt.clock = state.playClock.parts();
  state.attempt.ended = false;
}

void endAttempt(Screen& screen, bool won) {
  Runtime& rt = screen.rt();
  GameState& state = stateOf(rt);
  // Only the first end of an attempt counts; a later call, won or lost, does nothing.
  if (state.attempt.ended) return;
  state.attempt.ended = true;
  // The screen is fetched again from the runtime when this runs, not captured, and the hash then
  // covers the whole frame.
  rt.atFrameEnd([&rt, won] {
    GameState& st = stateOf(rt);
    // Returns before lastRun and the kept file are touched, so watching replaces neither.
    if (st.watching) {
      const Replay& r = st.watching->replay;
      st.watching->endedAsRecorded = rt.screen().frame() == r.endFrame && won == r.won &&
                                     playStateHash(rt.screen()) == r.endHash;
      return;
    }
    const ScreenVisit visit = rt.visitSoFar();
    if (!visit.whole || st.attempt.layout.empty() || st.attempt.source == LevelSource::TestPlay ||
        st.levelNum != st.attempt.levelNum)
      return;
    // A lost run becomes lastRun too; only a won one may reach storage.
    st.lastRun = runOf(rt, visit, won);
    if (won) keepIfBest(rt.services(), *st.lastRun);
  });
}

std::string keptReplayName(bool myLevel, int level) {
  return std::string(myLevel ? "replay-my-" : "replay-") + std::to_string(level) + ".bfr";
}

std::optional<Replay> keptReplay(Services& services, bool myLevel, int level) {
  const FileRead file = services.storage.read(keptReplayName(myLevel, level), kMaxReplayFileBytes);
  if (!file.ok()) return std::nullopt;
  ReplayRead read = decodeReplay(file.text);
  return std::move(read.replay);
}

// Looks for the file without decoding it, so this can be true where keptReplay gives nothing.
bool hasKeptReplay(Services& services, bool myLevel, int level) {
  return services.storage.exists(keptReplayName(myLevel, level));
}

}  // namespace bf
