/*
 * Builds the bricks of whichever level the game state selects. Level text comes from a replay, the
 * editor, the campaign or My levels, is parsed into records, and createLevel spawns one brick per
 * record. A failure to read or parse travels back as the error in LevelFile, so createLevel has
 * one place to check. The win count is taken last, once the bricks are fully set up.
 */
#include "play/level.hpp"

#include <cmath>

#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "play/brick.hpp"
#include "play/star_choice.hpp"
#include "shell/game_state.hpp"
#include "shell/level_store.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

// No records and the problem as the error, the same shape a failed parse has for the caller.
LevelFile failed(std::string problem) {
  return {{}, std::move(problem)};
}

}  // namespace

int levelFileNumber(int levelNum, int numLevels) {
  const long long count = numLevels;
  // The second modulo lifts a negative remainder back into range. With 10 levels, levelNum 0 gives
  // index -1, then 9, so file 10; levelNum 11 wraps to file 1. numLevels is the divisor and must
  // not be 0.
  const long long index = static_cast<long long>(levelNum) - 1;
  return static_cast<int>(((index % count) + count) % count) + 1;
}

LevelFile readLevel(Services& services, const GameState& state, int level) {
  const LevelText read = readCampaignText(services, state, level);
  if (!read.text) return failed(read.problem);
  LevelFile file = parseLevel(*read.text);
  if (file.error) file.error = read.name + ": " + *file.error;
  return file;
}

LevelFile readPlayedLevel(Services& services, const GameState& state) {
  // Tested before levelSource, so a replay's layout wins whatever the source says.
  if (state.replayLayout) return parseLevel(*state.replayLayout);  // a replay's own level
  if (state.levelSource == LevelSource::TestPlay) {
    LevelFile file = parseLevel(state.testLayout);
    if (file.error) file.error = "the layout: " + *file.error;
    return file;
  }
  if (state.levelSource == LevelSource::Campaign)
    return readLevel(services, state, levelFileNumber(state.levelNum, state.numLevels));
  const LevelText read = readMyLevelText(services, state.levelNum);
  if (!read.text) return failed(read.problem);
  LevelFile file = parseLevel(*read.text);
  if (file.error) file.error = read.name + ": " + *file.error;
  return file;
}

const char* screenAfterLevel(const GameState& state) {
  switch (state.levelSource) {
    case LevelSource::MyLevel:
      return kRoomMyLevels;
    case LevelSource::TestPlay:
      return kRoomEditor;
    default:
      return kRoomIntro;
  }
}

std::optional<std::string> createLevel(Screen& screen) {
  Services& services = screen.rt().services();
  GameState& state = static_cast<GameState&>(screen.rt().app());
  for (Brick* brick : screen.all<Brick>()) brick->remove();
  services.random.reseed();

  const int number = state.levelSource == LevelSource::Campaign
                         ? levelFileNumber(state.levelNum, state.numLevels)
                         : state.levelNum;
  state.brickCount = 0;  // nothing to win while the level is missing
  const LevelFile file = readPlayedLevel(services, state);
  // Cleared ahead of the error check, so a failed load leaves no earlier layout in the attempt.
  state.attempt.layout.clear();
  if (file.error) {
    const std::string message =
        "Level " + std::to_string(number) + " could not be loaded: " + *file.error;
    services.log.error(message);
    return message;
  }

  state.attempt.layout = encodeLevel(file.records);
  // Flags run parallel to the records; the loop reads stars[k] for record k.
  const std::vector<bool> stars = chooseStars(file.records, services.random);
  for (std::size_t k = 0; k < file.records.size(); ++k) {
    const BrickRecord& r = file.records[k];
    Brick& brick = screen.spawn<Brick>(r.x, r.y);
    brick.col = Colour::fromNumber(r.colour);
    brick.type = r.type;
    brick.effect = r.effect;
    if (r.type == kDoubleHit) brick.hp = 2;
    brick.powerup = stars[k] ? PowerUpKind::Star : PowerUpKind::None;
    // Comes after the double-hit value, so a hidden double-hit brick ends with 3.
    if (brick.hidden()) brick.hp += 1;
    // Replaces the hit points and colour set above, so it must stay last.
    if (r.type == kIndestructible || r.type == kPortal) {
      brick.hp = kUnbreakableHp;
      brick.col = Colour(kWhite);
    }
  }
  state.brickCount = countableBricks(screen);
  return std::nullopt;
}

int countableBricks(const Screen& screen, const Brick* besides) {
  int n = 0;
  screen.forEach<Brick>([&](const Brick& b) {
    // The excluded brick is matched by address; a null besides excludes nothing.
    if (&b != besides && b.countable()) ++n;
  });
  return n;
}

// A screen without bricks also gives true.
bool nothingToBreak(const Screen& screen) {
  bool found = false;
  screen.forEach<Brick>(
      [&](const Brick& b) { found = found || (b.breakable() && b.withinReach()); });
  return !found;
}

}  // namespace bf
