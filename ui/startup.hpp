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
  void drawShadow(const DrawView&) const override {}
};

// Gives the game state its first values, asks for every image to be got
// ready, shows the start-up screen with a bar that follows that work, and
// as soon as it is done opens the title (or, when launched with a level,
// that level). A device may ask for a fewest number of frames (the headless
// game's 180); the bar then fills over them too.
class StartupController : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_controller_startup", &GameEntity::kKind};
  // The title opens after this many frames even if some images are still
  // on their way: they are then made when first drawn.
  static constexpr int kMostFrames = 600;
  const Kind& kind() const override { return kKind; }

  int imagesLeft = 0;    // still being got ready, as of this frame
  int imagesAsked = 0;   // the most that were ever being got ready at once
  int fewestFrames = 0;  // the device's fewest frames for this screen

  void onCreate() override;
  void onUpdate() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;
  double progress() const;

 private:
  void onGameStart();
  void leave();
};

void layoutInit(Screen& screen);
void layoutStartup(Screen& screen);

}  // namespace bf
