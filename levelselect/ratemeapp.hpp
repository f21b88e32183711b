#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// The rate prompt: darkens the whole title screen and asks the player to
// rate the game, with a no and a yes button. While it is up the level tabs
// and the world arrows do not react.
class RateMeApp : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_ratemeapp", &GameEntity::kKind};
  static constexpr double kDepth = -100000;  // over everything but its buttons
  static constexpr double kButtonDepth = -100001;
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onRemoved() override;
  void drawShadow(const DrawView& view) const override;
  bool modal() const override { return true; }
};

// Ends the prompt and the buttons; `rateMeCount` is what the answer leaves.
void answerRatePrompt(GameEntity& button, int rateMeCount);

}  // namespace bf
