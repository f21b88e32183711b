#pragma once

#include "engine/rect.hpp"
#include "shell/game_entity.hpp"

namespace bf {

class Ball;
class ControllerGame;

// The Level Complete panel: falls in, rests, falls away, then goes on to
// the levels. The win is on disk before it shows; once it has landed a tap
// goes on at once, and "next" (where there is a next level) plays it.
class GameWon : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_game_won", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void onTimer(int index) override;
  void drawShadow(const DrawView&) const override {}
  void drawBody(const DrawView& view) const override;
  // The frame of its fall: 0..89 in, 90 at rest, 91..180 away.
  double animationTime() const;
  // Once it has come to rest with its stars, a tap goes on at once instead
  // of waiting for the panel to fall away.
  bool landed() const { return frameTimer(0) < 0; }
  // The level "next" plays, 0 where there is none.
  int nextLevel() const { return next_; }
  Rect nextBox() const;
  // "watch": the run just played, below "next" (or in its place).
  bool offersWatch() const;
  Rect watchBox() const;
  // "share", beside "watch": the run as a file and, when short, a code.
  Rect shareBox() const;
  void onPointerPressed() override;
  void onPointerReleased() override;
  void describe(Fields& out) const override;
  void focusSpots(std::vector<Rect>& out) const override;  // once landed
  void tapTargets(std::vector<Rect>& out) const override;

 private:
  double top() const;
  bool fallenAway_ = false;
  bool pressedSinceLanding_ = false;
  bool pressedNext_ = false;
  bool pressedWatch_ = false;
  bool pressedShare_ = false;
  int next_ = 0;
};

// The Game Over panel: drops in and stays until the player chooses "try
// again" (the same level at once) or "levels" (where the level came from;
// the back key too).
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
  void focusSpots(std::vector<Rect>& out) const override;  // its two buttons
  void drawShadow(const DrawView&) const override {}
  void drawBody(const DrawView& view) const override;
  void describe(Fields& out) const override;
  double top() const;
  Rect buttonBox(Choice choice) const;

 private:
  int pressed_ = -1;
};

// Stops the balls, raises the Level Complete panel and records the win at
// once: whatever follows, it is on disk.
void winLevel(Screen& screen);
// Plays the level again from its start, dropping what the attempt changed
// and did not record.
void restartLevel(GameEntity& from);
void loseLevel(Ball& ball);
// Merges the won level's stars and best score with what is stored (the
// campaign's stars document, or My levels' results), never lowering it,
// and saves. A test in the editor records nothing.
void saveWin(ControllerGame& controller);
// Leaving a won level: anything earned since the last save joins the win,
// and the campaign's level reports its stars and score.
void finishWin(ControllerGame& controller);
// The last of the win recorded, then on to where the level came from.
void recordResults(ControllerGame& controller);
// Watches the run just played; after it, where the level came from.
void watchRunJustPlayed(ControllerGame& controller);
// Writes the run just played to the data directory and, when it is short
// enough, puts its code on the clipboard and shows it.
void shareRunJustPlayed(ControllerGame& controller);
// The last of the win recorded, then level `level` (of the same source)
// starts at once.
void playNextLevel(ControllerGame& controller, int level);
// The level after the one being played, of the same source: 0 after the
// campaign's last level, the last of My levels, or a test in the editor.
int levelAfter(Services& services, const GameState& state);

}  // namespace bf
