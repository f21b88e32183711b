/*
 * Lists the player's levels once, on creation, and spawns a fixed set of cards and buttons that
 * are refilled whenever a page is shown. Button k * 3 + a belongs to card k, so both lists must be
 * built in that order. Level files are read again for each page and each share. Swipes are
 * measured from the point of the press, and MyLevelAction asks for the same distance so that a
 * swipe ending on a button does not press it.
 */
#include "levelselect/my_levels_control.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "levelselect/my_level_action.hpp"
#include "levelselect/my_level_row.hpp"
#include "shell/level_store.hpp"
#include "shell/my_level_results.hpp"
#include "shell/screens.hpp"
#include "shell/share_code.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kRowX = 40, kFirstRowY = 230, kRowPitch = MyLevelRow::kHeight + 22;
constexpr double kNoticeY = 1300;
constexpr MyLevelAction::Does kActions[] = {MyLevelAction::Does::Play, MyLevelAction::Does::Edit,
                                            MyLevelAction::Does::Share};

}  // namespace

void MyLevelsControl::onCreate() {
  levels.clear();
  for (int level = 1; level <= kMaxMyLevel; ++level)
    if (myLevelExists(services(), level)) levels.push_back(level);
  rows_.clear();
  actions_.clear();
  for (int k = 0; k < kRowsPerPage; ++k) {
    MyLevelRow& row = screen().spawn<MyLevelRow>(kRowX, kFirstRowY + kRowPitch * k);
    rows_.push_back(&row);
    for (int a = 0; a < 3; ++a) {
      MyLevelAction& action = screen().spawn<MyLevelAction>(0, 0);
      action.does = kActions[a];
      action.fitInto(row.action(a));
      actions_.push_back(&action);
    }
  }
  // Back from playing or editing one, the page holding it is shown.
  const auto played = std::find(levels.begin(), levels.end(), gs().levelNum);
  // Index 5 gives page 5 / 4 = 1; a number not in the list gives the first page.
  page = played == levels.end() ? 0 : static_cast<int>(played - levels.begin()) / kRowsPerPage;
  showPage();
}

int MyLevelsControl::pages() const {
  // Rounds up: 9 levels make (9 + 3) / 4 = 3 pages. An empty list still counts as one page, which
  // keeps the upper bound in turnPage from falling below 0.
  return std::max(1, (static_cast<int>(levels.size()) + kRowsPerPage - 1) / kRowsPerPage);
}

void MyLevelsControl::turnPage(int delta) {
  page = std::clamp(page + delta, 0, pages() - 1);
  showPage();
}

void MyLevelsControl::onPointerPressed() {
  tracking_ = true;
  pressX_ = rt().input().x;
  pressY_ = rt().input().y;
}

bool MyLevelsControl::pointerTravelled() const {
  const InputState& in = rt().input();
  // The straight-line distance counts, so 60 across and 80 down is exactly 100 and already a
  // swipe. Without a press being tracked the stored point means nothing, and the answer is false.
  return tracking_ && std::hypot(in.x - pressX_, in.y - pressY_) >= kSwipeDistance;
}

void MyLevelsControl::onPointerReleased() {
  const double dx = rt().input().x - pressX_, dy = rt().input().y - pressY_;
  // Must be asked before tracking_ is cleared, or it would be false for each release.
  const bool swipe = pointerTravelled();
  tracking_ = false;
  if (!swipe) return;
  // The longer axis decides: dx = -30 and dy = 150 give 150, a move down, and so the page before.
  // On a tie dx is used.
  const double along = std::fabs(dy) > std::fabs(dx) ? dy : dx;
  turnPage(along < 0 ? +1 : -1);
}

void MyLevelsControl::showPage() {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    // Card 2 of page 1 shows levels[6]; with only 6 levels that is past the end, so the card gets
    // level 0 and is hidden with its buttons.
    const std::size_t at = static_cast<std::size_t>(page * kRowsPerPage) + k;
    const int level = at < levels.size() ? levels[at] : 0;
    showRow(*rows_[k], level);
    for (std::size_t a = 0; a < 3; ++a) {
      MyLevelAction& action = *actions_[k * 3 + a];
      action.level = level;
      action.visible = level > 0;
    }
  }
}

void MyLevelsControl::showRow(MyLevelRow& row, int level) {
  row.level = level;
  row.visible = level > 0;
  // Cleared before the early return below, so a card left empty by a page turn keeps nothing of
  // the level it showed before.
  row.bricks.clear();
  row.unreadable = false;
  const MyLevelResult result = level > 0 ? myLevelResult(services(), gs(), level) : MyLevelResult{};
  row.stars = result.stars;
  row.best = result.score;
  if (level <= 0) return;
  const LevelText read = readMyLevelText(services(), level);
  // Set only when no text could be read; a text that yields no records leaves an empty picture
  // instead.
  row.unreadable = !read.text;
  if (read.text) row.bricks = salvageLevel(*read.text).records;
}

// Works from the file, not from the card's bricks. Each way to fail shows its own notice and
// returns before the clipboard is touched.
void MyLevelsControl::share(int level) {
  const LevelText read = readMyLevelText(services(), level);
  if (!read.text) {
    showNotice(read.problem);
    return;
  }
  const std::vector<BrickRecord> bricks = salvageLevel(*read.text).records;
  if (bricks.empty()) {
    showNotice("Nothing to share: level " + std::to_string(level) + " has no bricks");
    return;
  }
  const std::optional<std::string> code = encodeShareCode(bricks);
  if (!code) {
    showNotice("This level cannot be shared: a brick is off the whole-number grid");
    return;
  }
  services().log.info("Share code: " + *code);
  services().prompt.copyToClipboard(*code);
  showNotice("The share code is on the clipboard");
  // Shown whole too, for where there is no clipboard, to copy or share.
  services().prompt.show("share code (on the clipboard)", *code);
}

void MyLevelsControl::showNotice(std::string text) {
  notice_ = std::move(text);
  // A new notice replaces the one showing and starts its three seconds afresh.
  noticeUntil_ = ms() + kNoticeMs;
}

std::string MyLevelsControl::notice() const {
  return ms() < noticeUntil_ ? notice_ : std::string();
}

void MyLevelsControl::onUpdate() {
  if (rt().input().back) rt().gotoScreen(kRoomIntro);
}

void MyLevelsControl::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  DrawState& state = canvas.state();
  state.colour = kWhite;
  state.alpha = 1;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.font = FontId::font48;
  draw_text_outline(canvas, Canvas::kWidth / 2, 120, 3, "My levels");
  state.font = FontId::font24;
  if (const std::string message = notice(); !message.empty())
    draw_text_outline(canvas, Canvas::kWidth / 2, kNoticeY, 2, message);
  if (levels.empty()) {
    // Returns before the page line, since pages() gives 1 even with no levels.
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
  out.text("notice", notice());
}

}  // namespace bf
