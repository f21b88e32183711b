#pragma once

#include <array>
#include <optional>

#include "shell/game_entity.hpp"

namespace bf {

// The bat at the bottom of the field: 11 sizes, returns balls at an angle set
// by where they land, holds them while sticky, fires the lasers.
class Bat : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_bat", &GameEntity::kKind};
  static constexpr double kY = 1400;  // room below for a thumb on a phone
  // The bat's image canvas, the same for all 11 frames (not a bat's width).
  static constexpr double kImageWidth = 240;
  static constexpr std::array<double, 11> kWidths{100, 112, 124, 136, 148, 160,
                                                  173, 186, 199, 212, 225};
  const Kind& kind() const override { return kKind; }

  std::array<double, 11> widths = kWidths;
  int targetIndex = 5;

  double width() const { return widths[static_cast<std::size_t>(frame)]; }

  void onCreate() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void drawBody(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void fitMask();
  void returnBalls();
};

// The bat's invisible driver: follows the pointer within the field and
// slides the background layers with the bat.
class BatControl : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_bat_control", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void onUpdate() override;
  void drawShadow(const DrawView&) const override {}
  void describe(Fields& out) const override;
  // Back from the pause panel the pointer is where "resume" was tapped: the
  // bat stays put until the pointer is pressed again or moves.
  void waitForPointer(double x);
  bool waiting() const { return waiting_; }

 private:
  double target();
  bool waiting_ = false;
  double waitingX_ = 0;
  // The keys (or a controller) steer from their first use until the pointer
  // moves or is pressed again.
  bool keysSteer_ = false;
  std::optional<double> pointerX_;  // where the player's pointer was last frame
};

// Sets the first ball on the bat, held, ready to be served.
void resetBall(Screen& screen);

}  // namespace bf
