#pragma once

#include <optional>
#include <string>

#include "engine/canvas.hpp"
#include "engine/rect.hpp"
#include "shell/game_entity.hpp"

namespace bf {

// A floating label: a short text that rises, sways and rocks from where
// something happened, and goes once above the top of the screen.
class Note : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_note", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  double rock = 0;
  double spd = 1;
  std::string value = "+10";
  Colour col1{kYellow};
  Colour col2{kOrange};
  // Where the whole text is kept while it is drawn, if anywhere: it is
  // drawn shifted sideways, by the same amount all its life, so that its
  // whole sway stays between the area's sides, and no longer drawn once it
  // would reach above the area's top. Its rise and sway are its own.
  std::optional<Rect> area;

  void onCreate() override { startX_ = x; }
  void onUpdate() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  double sideShift(const Rect& keep, double width, HAlign align) const;
  bool reachesAbove(double top, double width, double height, double tilt, VAlign align) const;

  double startX_ = 0;
};

}  // namespace bf
