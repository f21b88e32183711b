#include <cstdio>

#include "engine/canvas.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "shell/world_backgrounds.hpp"
#include "ui/easing.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

// Frames of each phase: falling in, resting, falling away.
constexpr int kFallIn = 90, kRest = 240, kFallAway = 90;
constexpr double kCentreX = 480, kPanelX = 130;
constexpr double kOutline = 2;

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
  prepareWorldBackground(screen(), worldOf(levelFileNumber(state.levelNum + 1, state.numLevels)));
}

// Each phase's end starts the next; the last has the results recorded.
void GameWon::onTimer(int index) {
  if (index == 0) setFrameTimer(1, kRest);
  if (index == 1) setFrameTimer(2, kFallAway);
  if (index == 2) {
    fallenAway_ = true;
    if (ControllerGame* controller = screen().first<ControllerGame>())
      controller->recordNextFrame();
  }
}

void GameWon::onPointerPressed() {
  if (landed()) pressedSinceLanding_ = true;
}

// Recording at once, on the lift of a finger put down after the landing, so
// neither the finger that was steering the bat nor the title screen's tabs
// under it take the tap.
void GameWon::onPointerReleased() {
  if (!pressedSinceLanding_) return;
  pressedSinceLanding_ = false;
  ControllerGame* controller = screen().first<ControllerGame>();
  if (controller == nullptr || controller->rt().switchPending()) return;
  playSound("menu_click");
  controller->recordNow();
}

double GameWon::animationTime() const {
  if (frameTimer(0) >= 0) return kFallIn - frameTimer(0);
  if (frameTimer(2) >= 0) return kFallIn + (kFallAway - frameTimer(2));
  if (fallenAway_) return kFallIn + kFallAway;
  return kFallIn;
}

void GameWon::drawBody(Canvas& canvas) const {
  const ControllerGame* controller = screen().first<ControllerGame>();
  if (controller == nullptr) return;
  const double top = easeOutBounce(animationTime(), -745, 1173, 90);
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
  char score[32];
  std::snprintf(score, sizeof score, "%.0f", record.gamescore);
  draw_text_outline(canvas, kCentreX, top + 580, kOutline, score);
  if (landed()) {
    useFont(canvas, FontId::font18pt);
    canvas.state().colour = kWhite;
    draw_text_outline(canvas, kCentreX, top + 640, kOutline,
                      services().device.touch() ? "Tap to go on" : "Click to go on");
  }
}

}  // namespace bf
