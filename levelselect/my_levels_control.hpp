#pragma once

#include <string>
#include <vector>

#include "shell/game_entity.hpp"

namespace bf {

class MyLevelAction;
class MyLevelRow;

// The My levels screen's controller: finds the player's levels and shows
// them a page of cards at a time, each with a picture of its bricks, its
// stars, its best score and its "play", "edit" and "share" buttons; goes
// back to the title with the back key.
class MyLevelsControl : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_my_levels_control", &GameEntity::kKind};
  static constexpr int kRowsPerPage = 4;
  const Kind& kind() const override { return kKind; }

  std::vector<int> levels;  // the numbers of My levels, smallest first
  int page = 0;

  void onCreate() override;
  void onUpdate() override;
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

  int pages() const;
  void turnPage(int delta);
  // Shows the level's share code, and puts it on the clipboard.
  void share(int level);

  static constexpr double kNoticeMs = 3000;
  void showNotice(std::string text);
  std::string notice() const;

 private:
  void showPage();
  void showRow(MyLevelRow& row, int level);
  std::vector<MyLevelRow*> rows_;
  std::vector<MyLevelAction*> actions_;  // three a row
  std::string notice_;
  double noticeUntil_ = 0;
};

}  // namespace bf
