#pragma once

#include <array>

#include "engine/rect.hpp"
#include "shell/game_entity.hpp"

namespace bf {

// The pause panel of the play screen: while it is up the screen is frozen
// and the game's ms clock stands still. Only a tap on "resume" (or the back
// key) goes back to play; "restart" plays the level afresh and "levels"
// leaves for the title, recording nothing but a win already recorded. It
// also holds the settings.
class PausePanel : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_pause_panel", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  enum class Action { Resume, Restart, Levels, Music, Sound, Vibration, Motion, BrickMarks };
  struct Button {
    Action action;
    Rect box;
  };
  static const std::array<Button, 8>& buttons();
  static const Button& button(Action action);

  bool runsWhileFrozen() const override { return true; }
  void onCreate() override;
  void onUpdate() override;
  void onPointerPressed() override;
  void onPointerReleased() override;
  void focusSpots(std::vector<Rect>& out) const override;
  bool modal() const override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlayEnd(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void act(Action action);
  void keepWinOnDisk();
  int pressed_ = -1;  // the button a press went down on, until its release
};

// Opens the pause panel and freezes play; nothing happens if it is up.
void pausePlay(Screen& screen);
// Closes it; play goes on from the next frame.
void resumePlay(Screen& screen);

}  // namespace bf
