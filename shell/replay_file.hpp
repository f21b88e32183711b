#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_record.hpp"
#include "shell/score.hpp"

namespace bf {

// The rules of play a replay was recorded under. A change to play that
// would make old runs go another way raises it, and replays of another
// rules version are refused rather than played wrong.
constexpr int kRulesVersion = 1;

// One attempt at a level, as the game keeps and shares it: which level and
// what it held, how the attempt began and every frame's input, and how it
// ended, which a playback must end the same.
struct Replay {
  int rules = kRulesVersion;
  bool myLevel = false;  // else the campaign
  int level = 0;         // its number
  std::string layout;    // the level's line as played (carried for My levels)
  std::uint32_t layoutHash = 0;
  ScreenVisit visit;  // the play screen's visit, from its start
  // The play clock at the start: paused or not, when, and for how long in all.
  bool clockPaused = false;
  double clockPausedAt = 0, clockPausedTotal = 0;
  // How it ended: at which frame of the visit, won or lost, with what.
  long endFrame = 0;
  bool won = false;
  Score score = 0;
  int stars = 0;
  std::uint64_t endHash = 0;
};

std::uint32_t layoutHashOf(std::string_view layout);

// The bytes of a replay file: "BFR", a format byte, the fields, a CRC-32.
std::vector<std::uint8_t> encodeReplay(const Replay& replay);
struct ReplayRead {
  std::optional<Replay> replay;
  std::string error;  // for the player, when there is no replay
};
ReplayRead decodeReplay(std::string_view bytes);

// A replay as a code like the level share codes: "BFR-" and the base64url
// form of its file's bytes (which carry their own checksum). Only short
// runs fit: a longer one is shared as a file.
constexpr const char* kReplayCodePrefix = "BFR-";
constexpr std::size_t kMaxReplayCodeBytes = 3000;
std::optional<std::string> replayCode(const Replay& replay);
bool looksLikeReplayCode(std::string_view pasted);
ReplayRead decodeReplayCode(std::string_view pasted);

// A replay file is never larger than this (a visit of half an hour of
// constant movement); anything larger is not one of ours.
constexpr std::size_t kMaxReplayFileBytes = 512 << 10;

}  // namespace bf
