#pragma once

#include "shell/game_entity.hpp"

namespace bf {

class Screen;

// Starts the advertising client and moves on to the start-up screen.
class Init : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_Init", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void drawShadow(Canvas&) const override {}
};

// Gives the game state its first values, shows the start-up screen for 180
// frames, then opens the title (or, when launched with a level, that level).
class StartupController : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_controller_startup", &GameEntity::kKind};
  static constexpr int kFrames = 180;
  const Kind& kind() const override { return kKind; }

  void onCreate() override;
  void onTimer(int index) override;
  void drawShadow(Canvas&) const override {}
  void drawOverlay(Canvas& canvas) const override;

 private:
  void onGameStart();
};

void layoutInit(Screen& screen);
void layoutStartup(Screen& screen);

}  // namespace bf
