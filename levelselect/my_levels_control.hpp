#pragma once

#include <string>
#include <vector>

#include "shell/game_entity.hpp"

namespace bf {

class MyLevelAction;
class MyLevelRow;

// The My levels screen's controller: finds the player's levels and shows
// them a page of cards at a time, each with a picture of its bricks, its
// stars, its best score and its "play", "edit" and "share" buttons; turns
// the pages by swipes too, and goes back to the title with the back key.
class MyLevelsControl : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_my_levels_control", &GameEntity::kKind};
  static constexpr int kRowsPerPage = 4;
  const Kind& kind() const override { return kKind; }

  std::vector<int> levels;  // the numbers of My levels, smallest first
  int page = 0;

  void onCreate() override;
  void onPointerPressed() override;
  void onPointerReleased() override;
  void onUpdate() override;
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

  int pages() const;
  void turnPage(int delta);
  // A finger that moved this far since it went down swipes: up or left
  // for the next page, down or right for the one before; its release is
  // no tap on a button.
  static constexpr double kSwipeDistance = 100;
  bool pointerTravelled() const;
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
  bool tracking_ = false;
  double pressX_ = 0, pressY_ = 0;
};

}  // namespace bf
