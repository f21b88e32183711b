#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// Decoration around the play field: draws its own image in the body pass,
// continued into the window's margins, and does nothing else.
class UiFrame : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_ui_frame", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override { depth = -500; }
  void drawShadow(const DrawView&) const override {}
  void drawBody(const DrawView& view) const override {
    Canvas& canvas = view.canvas();
    drawSelf(canvas);
    continueIntoMargins(canvas);
  }

 private:
  void continueIntoMargins(Canvas& canvas) const;
};

}  // namespace bf
