#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// One cell of the palette: holding the pointer on it chooses its tool. It
// shows the sliders' colour, and the chosen cell has a red frame.
class EditorSelect : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_editor_select", &GameEntity::kKind};
  static constexpr double kWidth = 80, kHeight = 40;
  const Kind& kind() const override { return kKind; }

  int index = 0;     // the tool, also the frame shown
  int col = kWhite;  // the sliders' colour
  bool selected = false;
  double scale = 1;  // of the image, drawn at (x, y)
  static constexpr double kMaxScale = 1.35;
  bool tiled = false;  // drawn on a tile the size of its target
  // Makes `target` the cell's touch target, the image centred in it; a
  // tiled cell is drawn on a tile that fills it.
  void fitInto(const Rect& target);

  // Where cell `index` stands: two rows, 0..7 and 8..12.
  static double cellX(int index);
  static double cellY(int index);

  void onCreate() override;
  void onPointerHeldOn() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void describe(Fields& out) const override;
  // The cell as drawn: its tile, or the image alone on the desktop.
  void tapTargets(std::vector<Rect>& out) const override;
};

}  // namespace bf
