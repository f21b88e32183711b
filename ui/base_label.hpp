#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace bf {

// A button with a word on it: the button's image, and over it its label in
// white with a thin outline, centred 4 pixels above the image's middle.
class BaseLabel : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_base_label", &GameEntity::kKind};
  static constexpr double kWidth = 160, kHeight = 64;
  const Kind& kind() const override { return kKind; }

  std::string label = "Change Me";

  // Makes the button a glossy plate that fills `plate` (a finger's height
  // or more, at least as wide as tall), drawn and touched there, its label
  // larger.
  void fillPlate(const Rect& plate);

  void onCreate() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void describe(Fields& out) const override;
  // The plate as drawn: the filled plate, or the image's own.
  void tapTargets(std::vector<Rect>& out) const override;

 protected:
  // True in the first frame of a hold on the button only, so that a button
  // acts once per press however long it is held; and only for a press that
  // began on the button, so a paint stroke or a dragged brick that runs
  // onto it does nothing.
  bool firstFrameOfHold();

 private:
  void drawPlate(Canvas& canvas) const;
  bool plate_ = false;
  bool spent_ = false;
  bool pressedHere_ = false;
};

}  // namespace bf
