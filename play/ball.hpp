#pragma once

#include <cstdint>
#include <vector>

#include "engine/neighbourhood.hpp"
#include "shell/game_entity.hpp"

namespace bf {

class Brick;

// No course of a ball lies flatter than this, in degrees from the horizontal:
// a flatter one would crawl from side to side for ever.
constexpr double kLeastCourseDegrees = 20;

// Turns a unit course (dx, dy) flatter than kLeastCourseDegrees to that
// angle, keeping its side and its vertical direction; a course with no
// vertical direction goes up.
void keepOffHorizontal(double& dx, double& dy);

// The ball: moves in sub-steps at one of three speeds, bounces off solids,
// damages bricks, flies between portals and ends the level when the last
// one leaves the field.
class Ball : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_ball", &GameEntity::kKind};
  static constexpr int kFlightFrames = 30;  // a portal flight
  const Kind& kind() const override { return kKind; }

  bool stuck = false;
  double stuckOffset = 0;
  bool stuckButtonWasDown = false;
  std::uint64_t portal = 0;  // serial of the portal brick last entered; 0 none
  double spd = 8;
  double dx = 0, dy = -1;
  double startx = 0, starty = 0, targetx = 0, targety = 0;
  // Returns from the bat and hits on bricks that can break, so far: the
  // level checker times the stretches between them.
  std::uint64_t touches = 0;

  bool inFlight() const { return frameTimer(0) >= 0; }

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onPointerPressed() override;
  void onPointerReleased() override;
  // Off the bat, by the pointer's release or a key.
  void serve();
  void onLate(DrawPass pass) override;
  void drawShadow(const DrawView& view) const override;
  void drawBody(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void move();
  void putOut();
  void lossTest();

  // Kept from frame to frame, so that a move allocates nothing.
  Neighbourhood solidsNear_;
  std::vector<Entity*> touching_;
};

}  // namespace bf
