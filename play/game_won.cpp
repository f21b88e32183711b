#include <string>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "shell/world_backgrounds.hpp"
#include "ui/easing.hpp"
#include "ui/finger.hpp"
#include "ui/panel_button.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

// Frames of each phase: falling in, resting, falling away.
constexpr int kFallIn = 90, kRest = 240, kFallAway = 90;
constexpr double kCentreX = 480, kPanelX = 130;
constexpr double kOutline = 2;
constexpr double kPanelHeight = 680;
// Below the panel, clear of its border: the words saying how to go on,
// then the button that plays the next level.
constexpr double kGoOnBelow = kPanelHeight + 34;
constexpr double kNextTop = kPanelHeight + 74, kNextHeight = kFingerTarget;
constexpr double kRowGap = 30;
constexpr double kNextLeft = 330, kNextRight = 630;

const char* headline(double stars) {
  if (stars >= 3) return "Perfect!";
  if (stars == 2) return "Almost!";
  return "Not bad!";
}

const char* starsLine(double stars) {
  if (stars >= 3) return "You got all the stars!";
  if (stars == 2) return "You nearly got all the stars!";
  return "Get more stars to unlock levels";
}

void useFont(Canvas& canvas, FontId font) {
  DrawState& s = canvas.state();
  s.font = font;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.alpha = 1;
}

}  // namespace

// While the panel shows, the next level's backgrounds get ready: it may be
// in the next world.
void GameWon::onCreate() {
  depth = -3000;
  setFrameTimer(0, kFallIn);
  const GameState& state = gs();
  next_ = levelAfter(services(), state);
  prepareWorldBackground(screen(), worldOf(levelFileNumber(state.levelNum + 1, state.numLevels)));
}

// Each phase's end starts the next; the last goes on to the levels.
void GameWon::onTimer(int index) {
  if (index == 0) setFrameTimer(1, kRest);
  if (index == 1) setFrameTimer(2, kFallAway);
  if (index == 2) {
    fallenAway_ = true;
    if (ControllerGame* controller = screen().first<ControllerGame>())
      controller->recordNextFrame();
  }
}

Rect GameWon::nextBox() const {
  const double y = top() + kNextTop;
  return {kNextLeft, y, kNextRight, y + kNextHeight};
}

bool GameWon::offersWatch() const {
  return gs().lastRun.has_value() && !gs().watching;
}

Rect GameWon::watchBox() const {
  const double y = top() + kNextTop + (next_ > 0 ? kNextHeight + kRowGap : 0);
  return {kNextLeft - 160, y, kNextRight - 170, y + kNextHeight};
}

Rect GameWon::shareBox() const {
  const Rect watch = watchBox();
  return {watch.right + 40, watch.top, watch.right + 40 + watch.width(), watch.bottom};
}

void GameWon::onPointerPressed() {
  if (!landed()) return;
  pressedSinceLanding_ = true;
  const InputState& in = rt().input();
  pressedNext_ = next_ > 0 && nextBox().contains(in.x, in.y);
  pressedWatch_ = offersWatch() && watchBox().contains(in.x, in.y);
  pressedShare_ = offersWatch() && shareBox().contains(in.x, in.y);
}

// Going on at once, on the lift of a finger put down after the landing, so
// neither the finger that was steering the bat nor the title screen's tabs
// under it take the tap. A press on "next" plays the next level if it comes
// up there, and does nothing if it slides off.
void GameWon::onPointerReleased() {
  if (!pressedSinceLanding_) return;
  pressedSinceLanding_ = false;
  const bool next = pressedNext_, watch = pressedWatch_, share = pressedShare_;
  pressedNext_ = pressedWatch_ = pressedShare_ = false;
  const InputState& in = rt().input();
  if (next && !nextBox().contains(in.x, in.y)) return;
  if (watch && !watchBox().contains(in.x, in.y)) return;
  if (share) {
    // The panel stays: the player may still watch or go on.
    if (shareBox().contains(in.x, in.y)) shareRunJustPlayed(*screen().first<ControllerGame>());
    return;
  }
  ControllerGame* controller = screen().first<ControllerGame>();
  if (controller == nullptr || controller->rt().switchPending()) return;
  playSound("menu_click");
  if (watch)
    watchRunJustPlayed(*controller);
  else if (next)
    playNextLevel(*controller, next_);
  else
    controller->recordNow();
}

double GameWon::top() const {
  return easeOutBounce(animationTime(), -745, 1173, 90);
}

double GameWon::animationTime() const {
  if (frameTimer(0) >= 0) return kFallIn - frameTimer(0);
  if (frameTimer(2) >= 0) return kFallIn + (kFallAway - frameTimer(2));
  if (fallenAway_) return kFallIn + kFallAway;
  return kFallIn;
}

// "next", where there is one, then the line that says how to go on.
void GameWon::focusSpots(std::vector<Rect>& out) const {
  if (!landed()) return;
  if (next_ > 0) out.push_back(nextBox());
  const double y = top() + kGoOnBelow;
  out.push_back({kCentreX - 190, y - 28, kCentreX + 190, y + 28});
}

// A tap anywhere goes on once the panel has landed: its buttons are the
// targets a finger has to find.
void GameWon::tapTargets(std::vector<Rect>& out) const {
  if (!landed()) return;
  if (next_ > 0) out.push_back(nextBox());
  if (offersWatch()) {
    out.push_back(watchBox());
    out.push_back(shareBox());
  }
}

void GameWon::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const ControllerGame* controller = screen().first<ControllerGame>();
  if (controller == nullptr) return;
  const double top = this->top();
  const PlayRecord& record = controller->record();
  const double stars = record.levelStars;
  canvas.image({spriteNamed("spr_popup_big"), 0, kPanelX, top, 1, 1, 0, kWhite, 1});

  useFont(canvas, FontId::font36);
  draw_text_outline_grad(canvas, kCentreX, top + 70, kOutline, kYellow, kOrange, "Level Complete");
  draw_text_outline_grad(canvas, kCentreX, top + 200, kOutline, kYellow, kWhite, headline(stars));
  useFont(canvas, FontId::font24);
  canvas.state().colour = kWhite;
  draw_text_outline(canvas, kCentreX, top + 270, kOutline, starsLine(stars));

  const Sprite* star = spriteNamed("spr_star_med");
  for (int i = 0; i < 3; ++i)
    canvas.image({star, 0, 380.0 + 100 * i, top + 370, 1, 1, 0, i < stars ? kWhite : kBlack, 1});

  useFont(canvas, FontId::font36);
  if (record.gamescore >= record.highscore)
    draw_text_outline_grad(canvas, kCentreX, top + 500, kOutline, kRed, kWhite,
                           "You Got The Highscore:");
  else
    draw_text_outline_grad(canvas, kCentreX, top + 500, kOutline, kGreen, kWhite, "You Scored:");
  canvas.state().colour = kWhite;
  draw_text_outline(canvas, kCentreX, top + 580, kOutline, std::to_string(record.gamescore));
  if (next_ > 0) drawPanelButton(canvas, nextBox(), "next");
  if (offersWatch()) {
    drawPanelButton(canvas, watchBox(), "watch");
    drawPanelButton(canvas, shareBox(), "share");
  }
  if (landed()) {
    useFont(canvas, FontId::font24);
    canvas.state().colour = kWhite;
    draw_text_outline(canvas, kCentreX, top + kGoOnBelow, kOutline,
                      view.touch() ? "Tap to go on" : "Click to go on");
  }
}

void GameWon::describe(Fields& out) const {
  out.number("nextLevel", next_);
}

}  // namespace bf
