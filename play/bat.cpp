#include "play/bat.hpp"

#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/random.hpp"
#include "play/ball.hpp"
#include "play/powerup.hpp"

namespace bf {

namespace {

constexpr double kHeight = 36;                    // the bat's collision height
constexpr double kReachBelow = 48;                // a ball this far below the bat's top is past it
constexpr double kEndAngle = 1.0995574287564276;  // 63 degrees, at either end
constexpr double kShadowOffset = 10;

// The frame the bat grows or shrinks toward for each size step.
int targetFrameFor(int batSize, int current) {
  if (batSize == 1) return 0;
  if (batSize == 2) return 5;
  if (batSize == 3) return 10;
  return current;
}

}  // namespace

void Bat::onCreate() {
  sprite = spriteNamed("spr_bat");
  frame = 5;
  depth = -50;
  fitMask();
}

void Bat::fitMask() {
  const double half = width() / 2;
  mask = Rect{-half, 0, half, kHeight};
}

void Bat::onUpdate() {
  targetIndex = targetFrameFor(gs().powerUps.batSize, targetIndex);
  if (frame < targetIndex) frame += 1;
  if (frame > targetIndex) frame -= 1;
  fitMask();
  returnBalls();
  fireLasers(*this);
}

// Every ball on the bat goes back up at an angle set by where it landed;
// while the bat is sticky it is held there.
void Bat::returnBalls() {
  const double half = width() / 2;
  screen().forEach<Ball>([&](Ball& ball) {
    if (!ball.box().overlaps(box()) || ball.y >= y + kReachBelow) return;
    while (ball.box().overlaps(box())) ball.y -= 1;
    const double theta = (x - ball.x) / half * kEndAngle;
    ball.dx = std::cos(theta + std::numbers::pi / 2);
    ball.dy = -std::sin(theta + std::numbers::pi / 2);
    playSound("wood_hit");
    ball.touches += 1;
    GameState& state = gs();
    if (state.powerUps.stickyCount > 0) {
      state.powerUps.stickyCount -= 1;
      ball.stuck = true;
      ball.stuckOffset = ball.x - x;
    }
  });
}

void Bat::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.image({sprite, frame, x + kShadowOffset, y + kShadowOffset, 1, 1, 0, kBlack, 0.75});
}

void Bat::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.image({sprite, frame, x, y, 1, 1, 0, kWhite, 1});
}

void Bat::describe(Fields& out) const {
  out.numbers("widths", std::vector<double>(widths.begin(), widths.end()));
  out.number("targetIndex", targetIndex);
  out.number("width", width());
}

void resetBall(Screen& screen) {
  Ball* ball = screen.first<Ball>();
  const Bat* bat = screen.first<Bat>();
  if (ball == nullptr || bat == nullptr) return;
  ball->stuck = true;
  const double w = Bat::kImageWidth;
  ball->stuckOffset = screen.rt().services().random.real(0, w / 2) - w / 4;
  ball->y = bat->y;
  ball->x = bat->x + ball->stuckOffset;
}

}  // namespace bf
