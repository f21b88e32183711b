#pragma once

#include <vector>

#include "shell/game_entity.hpp"

namespace bf {

// The My levels screen's controller: finds the player's levels, shows them
// a page of eight at a time by number, and goes back to the title with the
// back key.
class MyLevelsControl : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_my_levels_control", &GameEntity::kKind};
  static constexpr int kRowsPerPage = 8;
  const Kind& kind() const override { return kKind; }

  std::vector<int> levels;  // the numbers of My levels, smallest first
  int page = 0;

  void onCreate() override;
  void onUpdate() override;
  void drawOverlay(Canvas& canvas) const override;
  void describe(Fields& out) const override;

  int pages() const;
  void turnPage(int delta);

 private:
  void showPage();
};

}  // namespace bf
