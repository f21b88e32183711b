#pragma once

#include <vector>

#include "ui/base_label.hpp"

namespace bf {

// On a touch screen, the editor's controls there is no room for under a
// finger beside the field and the palette: "clear", "play", the four arrows
// and the three colour sliders, on a panel over the field's lower half and
// the palette. While it is up the rest of the editor stands still (the
// screen is frozen); "done" or the back key closes it. The field's upper
// half stays in sight, so an arrow's shift shows.
class MorePanel : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_editor_more_panel", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  static Rect doneBox();
  // The controls it holds, hidden while it is closed.
  static std::vector<Entity*> members(Screen& screen);
  static std::vector<const Entity*> members(const Screen& screen);

  bool runsWhileFrozen() const override { return true; }
  bool modal() const override { return true; }
  void onCreate() override;
  void onUpdate() override;
  void onPointerPressed() override;
  void onPointerReleased() override;
  void onRemoved() override;
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(doneBox()); }
  void drawShadow(const DrawView&) const override {}
  void drawOverlayEnd(const DrawView& view) const override;

 private:
  void close();
  bool pressedDone_ = false;
};

// The "more" button, last of the row above the field: opens the panel.
class ButtonMore : public BaseLabel {
 public:
  static constexpr Kind kKind{"obj_button_more", &BaseLabel::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void onPointerHeldOn() override;
};

}  // namespace bf
