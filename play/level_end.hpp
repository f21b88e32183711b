#pragma once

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

 private:
  bool fallenAway_ = false;
};

// The Game Over panel.
class GameOver : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_game_over", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  double timer = 0;
  void onCreate() override;
  void onUpdate() override { timer += 1; }
  void drawShadow(Canvas&) const override {}
  void drawBody(Canvas& canvas) const override;
  void describe(Fields& out) const override;
};

void winLevel(Screen& screen);
void loseLevel(Ball& ball);
// Merges the won level's stars and best score into the stars document and
// saves; recordResults then returns to the title.
void recordWin(ControllerGame& controller);
void recordResults(ControllerGame& controller);

}  // namespace bf
