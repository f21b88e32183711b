#include <algorithm>

#include "engine/fields.hpp"
#include "engine/runtime.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "shell/comfort.hpp"

namespace bf {

namespace {

constexpr double kLeftLimit = 80, kRightLimit = 880;
constexpr int kMovesPerFrame = (Runtime::kFrameRate + 1) / 2;
constexpr double kKeySteerPerFrame = 16;  // the field's width in under a second

int sign(double v) {
  return (v > 0) - (v < 0);
}

// How far the bat and any held ball hanging past its ends reach, either side
// of the bat's x.
struct Extents {
  double left, right;
};

Extents extentsOf(const Screen& screen, double half, double ballHalf) {
  Extents e{-half, half};
  screen.forEach<Ball>([&](const Ball& ball) {
    if (!ball.stuck) return;
    const double o = ball.stuckOffset;
    if (o < 0 && o < -half + ballHalf) e.left = std::min(e.left, o - ballHalf - 2);
    if (o >= 0 && o > half - ballHalf) e.right = std::max(e.right, o + ballHalf + 2);
  });
  return e;
}

}  // namespace

void BatControl::onCreate() {
  visible = false;
  alpha = 0;
}

// "resume" chosen from the keys taps its middle, but the player's pointer
// is still where it was.
void BatControl::waitForPointer(double x) {
  waiting_ = true;
  waitingX_ = rt().input().focusTap && pointerX_ ? *pointerX_ : x;
}

void BatControl::describe(Fields& out) const {
  out.number("waiting", waiting_);
}

// Where the bat heads this frame: the pointer, or while the keys steer, a
// step their way (none while the keys move a panel's focus instead).
double BatControl::target() {
  const InputState& in = rt().input();
  const Bat* bat = screen().first<Bat>();
  if (!in.focusTap) {
    if (in.pressed || (pointerX_ && *pointerX_ != in.x)) keysSteer_ = false;
    if (waiting_ && (in.pressed || in.x != waitingX_)) waiting_ = false;
    pointerX_ = in.x;
  }
  const int steer = rt().keyFocus().shown() ? 0 : in.steer;
  if (steer != 0) keysSteer_ = true;
  if (keysSteer_) return bat->x + steer * kKeySteerPerFrame;
  return waiting_ ? bat->x : pointerX_.value_or(in.x);
}

// One pixel at a time toward the pointer, within the field, the background
// layers sliding with the bat.
void BatControl::onUpdate() {
  const Ball* firstBall = screen().first<Ball>();
  Bat* bat = screen().first<Bat>();
  if (firstBall == nullptr || bat == nullptr) return;
  const double target = this->target();
  const int s = sign(target - bat->x);
  const Rect ballBox = firstBall->box();
  const Extents e = extentsOf(screen(), bat->width() / 2, ballBox.width() / 2);
  auto& layers = screen().backgrounds();
  const bool calm = reducedMotion(*this);
  for (int moves = 0; moves < kMovesPerFrame && sign(target - bat->x) == s; ++moves) {
    bat->x += s;
    if (bat->x < kLeftLimit - e.left) bat->x = kLeftLimit - e.left;
    if (bat->x > kRightLimit - e.right) bat->x = kRightLimit - e.right;
    const double shift = calm ? 0 : -bat->x / 12;  // reduced motion: the backdrop stays
    layers[1].xoffset = shift;
    layers[2].xoffset = shift * 14 / 8;
    layers[3].xoffset = shift * 24 / 8;
  }
}

}  // namespace bf
