#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace bf {

// A colour slider: the entity is the knob, which slides along a 512-pixel
// track from x 224 and sets `value` from 0 to 255.
class Slider : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_slider", &GameEntity::kKind};
  static constexpr double kTrackLeft = 224, kTrackLength = 512;
  const Kind& kind() const override { return kKind; }

  std::string label;
  int value = 255;
  int _min = 0, _max = 255;
  double offsetx = 0;
  bool dragging = false;
  // Where it stands: the track (the desktop's is 512 long from x 224) and
  // the label, left-aligned and centred on labelY.
  double trackLeft = kTrackLeft, trackLength = kTrackLength;
  double labelX = 100, labelY = 0;
  // A drag ends once the pointer strays further than this above or below.
  double grip = 50;
  double knobScale = 1;
  // A knob a finger can hold: drawn `size` square, with a wider grip.
  void makeTouchTarget(double size);

  // Puts the knob where `value` says.
  void placeKnob();

  void onCreate() override;
  void onPointerHeldOn() override;
  void onPointerReleased() override;
  void onUpdate() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;
  // The knob as drawn.
  void tapTargets(std::vector<Rect>& out) const override;
  // It works on the editor's "more" panel, which holds the rest still.
  bool runsWhileFrozen() const override { return true; }

 private:
  void followPointer();
  void drawTouchKnob(Canvas& canvas) const;
  double touchKnob_ = 0;  // the finger-sized knob's side, 0 for the image
};

}  // namespace bf
