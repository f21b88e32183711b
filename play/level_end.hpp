#pragma once

#include "engine/rect.hpp"
#include "shell/game_entity.hpp"

namespace bf {

class Ball;
class ControllerGame;

// The Level Complete panel: falls in, rests, falls away, then has the
// results recorded.
class GameWon : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_game_won", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void onTimer(int index) override;
  void drawShadow(Canvas&) const override {}
  void drawBody(Canvas& canvas) const override;
  // The frame of its fall: 0..89 in, 90 at rest, 91..180 away.
  double animationTime() const;
  // Once it has come to rest with its stars, a tap records the results at
  // once instead of waiting for the panel to fall away.
  bool landed() const { return frameTimer(0) < 0; }
  void onPointerPressed() override;
  void onPointerReleased() override;

 private:
  bool fallenAway_ = false;
  bool pressedSinceLanding_ = false;
};

// The Game Over panel: drops in and stays, offering "try again" (the same
// level at once) and "levels" (the title); untouched, the play controller
// goes on to the title 180 frames after the loss.
class GameOver : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_game_over", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  enum class Choice { TryAgain, Levels };
  int timer = 0;  // frames since the panel appeared
  void onCreate() override;
  void onUpdate() override { timer += 1; }
  void onPointerPressed() override;
  void onPointerReleased() override;
  void drawShadow(Canvas&) const override {}
  void drawBody(Canvas& canvas) const override;
  void describe(Fields& out) const override;
  double top() const;
  Rect buttonBox(Choice choice) const;

 private:
  int pressed_ = -1;
};

void winLevel(Screen& screen);
// Plays the level again from its start, dropping what the attempt changed
// and did not record.
void restartLevel(GameEntity& from);
void loseLevel(Ball& ball);
// Merges the won level's stars and best score into the stars document and
// saves; recordResults then returns to the title.
void recordWin(ControllerGame& controller);
void recordResults(ControllerGame& controller);

}  // namespace bf
