#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/rect.hpp"
#include "shell/game_entity.hpp"
#include "shell/replay_file.hpp"

namespace bf {

class Runtime;

// Watching a replay: the real game plays the recorded run on the play
// screen, with a banner offering 1x, 2x and 4x, pause and "back". Nothing
// of it is kept: no progress, stars, scores or events, and what play
// changed of the game's state is given back when the watching ends.

// Starts it, or says why it cannot play (recorded under other rules, or
// its campaign level has changed since). After it, the game goes to
// `returnScreen`.
std::optional<std::string> watchReplay(Runtime& rt, const Replay& replay,
                                       const std::string& returnScreen);
// The bytes of a replay file or a BFR- code, as opened from outside.
std::optional<std::string> watchReplayText(Runtime& rt, std::string_view text,
                                           const std::string& returnScreen);
// Ends it and goes back.
void stopWatching(Runtime& rt);

// The banner over the play screen while a replay plays.
class ReplayBanner : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_replay_banner", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  enum class Button { Normal, Double, Quadruple, Pause, Back };
  static const std::array<std::pair<Button, Rect>, 5>& buttons();

  bool runsWhileFrozen() const override { return true; }
  void onCreate() override { depth = -20000; }
  void drawShadow(const DrawView&) const override {}
  void drawOverlayEnd(const DrawView& view) const override;
  void tapTargets(std::vector<Rect>& out) const override;
};

}  // namespace bf
