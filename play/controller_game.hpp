#pragma once

#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "play/play_record.hpp"
#include "shell/game_entity.hpp"

namespace bf {

// The play screen's controller: owns the play record, starts a level
// attempt, steps levels with the arrow keys on the desktop, and draws the
// heads-up display and the screen's effect systems.
class ControllerGame : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_controller_game", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  // Its frame timer that goes on from a won level to the title or the
  // levels.
  static constexpr int kRecordTimer = 1;

  // What the attempt has earned so far; the rest of play asks the
  // controller to change it.
  const PlayRecord& record() const { return record_; }
  int multiplier() const { return record_.gamemultiplier; }
  // Points earned at the multiplier in force, and the charge they add.
  void earn(Score points, double charge = 0) { record_.earn(points, charge); }
  void catchStar() { record_.catchStar(); }
  // A test's scene starts from the record it needs.
  void setRecord(const PlayRecord& record) { record_ = record; }

  // The level is won: its results are saved at once, and whatever the
  // attempt earns after that is saved as it comes (keepWinRecorded, each
  // frame), so no way out of the screen, nor the app's end, loses it.
  void recordWin();
  void keepWinRecorded();
  bool won() const { return won_; }
  // The won level is left in the next frame, or at once.
  void recordNextFrame();
  void recordNow();

  // The screen's effect systems, drawn and discarded in overlay-end.
  const std::vector<ParticleSystem*>& effectSystems() const { return particles_; }
  // A new effect system that this controller draws and discards.
  ParticleSystem& newEffectSystem();
  // The bar's sparkles, the one effect system that lasts the screen.
  ParticleSystem* barSparkles() const { return barParts_; }
  const ParticleType& barSparkleType() const { return barPartType_; }

  void onCreate() override;
  void onUpdate() override;
  void onTimer(int index) override;
  void onScreenEnd() override;
  void onLate(DrawPass pass) override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;     // the HUD (hud.cpp)
  void drawOverlayEnd(const DrawView& view) const override;  // effect systems
  void describe(Fields& out) const override;

 private:
  void resetRecord();
  void stepLevel(int delta);
  void endWonLevel();
  void endLostLevel();
  void holdBallOnBat();
  void winIfNothingToBreak();
  void showLevelError(const std::string& message);
  void clearLevelError();

  PlayRecord record_;
  std::vector<ParticleSystem*> particles_;
  ParticleSystem* barParts_ = nullptr;
  ParticleType barPartType_;
  std::string levelError_;  // why the level file could not be played
  bool won_ = false;
  // What of the won attempt is on disk.
  int savedStars_ = -1;
  Score savedScore_ = -1;
};

}  // namespace bf
