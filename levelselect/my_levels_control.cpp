#include "levelselect/my_levels_control.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "levelselect/my_level_row.hpp"
#include "shell/level_store.hpp"
#include "shell/my_level_results.hpp"
#include "shell/screens.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kRowX = 130, kFirstRowY = 250, kRowPitch = 136;

}  // namespace

void MyLevelsControl::onCreate() {
  levels.clear();
  for (int level = 1; level <= kMaxMyLevel; ++level)
    if (myLevelExists(services(), level)) levels.push_back(level);
  for (int k = 0; k < kRowsPerPage; ++k)
    screen().spawn<MyLevelRow>(kRowX, kFirstRowY + kRowPitch * k);
  // Back from playing one, the page holding it is shown.
  const auto played = std::find(levels.begin(), levels.end(), gs().levelNum);
  page = played == levels.end() ? 0 : static_cast<int>(played - levels.begin()) / kRowsPerPage;
  showPage();
}

int MyLevelsControl::pages() const {
  return std::max(1, (static_cast<int>(levels.size()) + kRowsPerPage - 1) / kRowsPerPage);
}

void MyLevelsControl::turnPage(int delta) {
  page = std::clamp(page + delta, 0, pages() - 1);
  showPage();
}

void MyLevelsControl::showPage() {
  const std::vector<MyLevelRow*> rows = screen().all<MyLevelRow>();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t at = static_cast<std::size_t>(page * kRowsPerPage + k);
    MyLevelRow& row = *rows[k];
    row.level = at < levels.size() ? levels[at] : 0;
    row.visible = row.level > 0;
    const MyLevelResult result =
        row.level > 0 ? myLevelResult(services(), gs(), levels[at]) : MyLevelResult{};
    row.stars = result.stars;
    row.best = result.score;
  }
}

void MyLevelsControl::onUpdate() {
  if (rt().input().back) rt().gotoScreen(kRoomIntro);
}

void MyLevelsControl::drawOverlay(Canvas& canvas) const {
  DrawState& state = canvas.state();
  state.colour = kWhite;
  state.alpha = 1;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.font = FontId::font48;
  draw_text_outline(canvas, Canvas::kWidth / 2, 120, 3, "My levels");
  state.font = FontId::font24;
  if (levels.empty()) {
    draw_text_outline(canvas, Canvas::kWidth / 2, 700, 2,
                      "No levels yet: make one in the editor and save it");
    return;
  }
  draw_text_outline(canvas, Canvas::kWidth / 2, 190, 2,
                    "Page " + std::to_string(page + 1) + " of " + std::to_string(pages()));
}

void MyLevelsControl::describe(Fields& out) const {
  out.number("levels", static_cast<double>(levels.size()));
  out.number("page", page);
}

}  // namespace bf
