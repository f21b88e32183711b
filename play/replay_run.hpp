#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/replay_file.hpp"

namespace bf {

class ControllerGame;
class Screen;
struct Services;

// The gameplay state a replay must end in as the run it recorded did: the
// frame, the score and stars, every brick and ball.
std::uint64_t playStateHash(const Screen& screen);

// The start of an attempt on the play screen: what its replay records of it.
void noteAttemptStart(ControllerGame& controller);
// The attempt ended (won or lost): at the end of this frame its run is
// taken as "the run just played", and a won run that scores better than
// the one kept for its level is kept in its place. While a replay plays,
// the frame is instead checked against the replay's end.
void endAttempt(Screen& screen, bool won);

// The file the best won run of a level is kept in: "replay-12.bfr" for
// campaign level 12, "replay-my-3.bfr" for My level 3.
std::string keptReplayName(bool myLevel, int level);
// The kept run of a level, if there is one that reads.
std::optional<Replay> keptReplay(Services& services, bool myLevel, int level);
bool hasKeptReplay(Services& services, bool myLevel, int level);

}  // namespace bf
