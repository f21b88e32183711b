#pragma once

#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "shell/game_entity.hpp"

namespace bf {

// The play screen's controller: owns the play record, starts a level
// attempt, steps levels with the arrow keys on the desktop, and draws the
// heads-up display and the screen's effect systems.
class ControllerGame : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_controller_game", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  // Its frame timers: the won level's results are recorded, the screen
  // goes back to the title or the levels.
  static constexpr int kRecordTimer = 1;
  static constexpr int kLeaveTimer = 8;

  // The play record.
  std::vector<ParticleSystem*> particles;  // drawn and discarded in overlay-end
  ParticleSystem* barParts = nullptr;
  ParticleType barPartType;
  double starscale = 0;
  double levelStars = 0;
  double gamescore = 0;
  double gamecurrscore = 0;
  double gamemultiplier = 1;
  double gamemultibar = 0;
  double highscore = 0;

  // Set when the level file could not be played: the screen shows it.
  std::string levelError;

  void onCreate() override;
  void onUpdate() override;
  void onTimer(int index) override;
  void onScreenEnd() override;
  void onLate(DrawPass pass) override;
  void drawShadow(Canvas&) const override {}
  void drawOverlay(Canvas& canvas) const override;     // the HUD (hud.cpp)
  void drawOverlayEnd(Canvas& canvas) const override;  // effect systems
  void describe(Fields& out) const override;

  // A new effect system that this controller draws and discards.
  ParticleSystem& newEffectSystem();

 private:
  void resetRecord();
  void stepLevel(int delta);
  void endWonLevel();
  void winIfNothingToBreak();
  void showLevelError(const std::string& message);
  void clearLevelError();
};

}  // namespace bf
