#include "play/autoplay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "play/autoplay_aim.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "play/brick.hpp"
#include "play/pause_panel.hpp"
#include "play/powerup.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

// The bot keeps no state of its own between frames: what it does follows
// from the screen and the frame number, so a run is repeatable.
constexpr long kServeEvery = 30;   // frames between serves of a held ball
constexpr long kServeHold = 5;     // frames the pointer stays down for a serve
constexpr long kAimWindow = 600;   // frames for which one target brick is aimed at
constexpr double kPlanFrames = 6;  // the shot is chosen this close to the bat
constexpr double kBallHalf = 14;
constexpr double kLeftEdge = 80 + kBallHalf, kRightEdge = 880 - kBallHalf;
constexpr double kTopEdge = 200 + kBallHalf;
constexpr double kLandingY = Bat::kY - kBallHalf;  // the ball's y as it meets the bat
constexpr double kBatSpeed = (Runtime::kFrameRate + 1) / 2;
constexpr double kPowerupFall = 4;
constexpr double kEndAngle = 63 * std::numbers::pi / 180;
constexpr double kMaxAim = 0.8;  // of the bat's half-width, to keep a margin
constexpr double kNever = std::numeric_limits<double>::infinity();

// Folds a straight path's x back into the field, as the side walls would.
double reflectIntoField(double x) {
  const double span = kRightEdge - kLeftEdge;
  double u = std::fmod(x - kLeftEdge, 2 * span);
  if (u < 0) u += 2 * span;
  return kLeftEdge + (u <= span ? u : 2 * span - u);
}

bool moving(const Ball& ball) {
  return !ball.stuck && !ball.inFlight();
}

struct Landing {
  const Ball* ball = nullptr;
  double x = 480;
  double frames = kNever;
};

// Where and when the first ball to come down will meet the bat's line.
std::optional<Landing> nextLanding(const Screen& screen) {
  std::optional<Landing> best;
  for (const Ball* ball : screen.all<Ball>()) {
    if (!moving(*ball) || ball->dy <= 0 || ball->y > kLandingY || ball->spd <= 0) continue;
    const double frames = (kLandingY - ball->y) / (ball->dy * ball->spd);
    if (best && best->frames <= frames) continue;
    best = Landing{ball, reflectIntoField(ball->x + ball->dx * (kLandingY - ball->y) / ball->dy),
                   frames};
  }
  return best;
}

// How soon a rising ball could be back down: up to the top and down again.
double soonestReturn(const Screen& screen) {
  double soonest = kNever;
  for (const Ball* ball : screen.all<Ball>()) {
    if (!moving(*ball) || ball->dy >= 0 || ball->spd <= 0) continue;
    const double speed = -ball->dy * ball->spd;
    soonest = std::min(soonest, ((ball->y - kTopEdge) + (kLandingY - kTopEdge)) / speed);
  }
  return soonest;
}

// The bat's offset from the landing point that sends the ball toward one of
// the bricks still to win, chosen afresh every few seconds.
double aimOffset(const Screen& screen, const Landing& landing, double halfWidth, long frame) {
  std::vector<const Brick*> targets;
  for (const Brick* brick : screen.all<Brick>())
    if (brick->countable()) targets.push_back(brick);
  if (targets.empty()) return 0;
  const std::uint64_t pick =
      botMix(static_cast<std::uint64_t>(frame / kAimWindow) * 131 + targets.size()) %
      targets.size();
  const Brick& target = *targets[pick];
  const double towardX = target.x + 40 - landing.x;
  const double up = kLandingY - (target.y + 20);
  const double phi = std::atan2(towardX, up);  // from the vertical, right positive
  const double offset = -phi / kEndAngle * halfWidth;
  return std::clamp(offset, -kMaxAim * halfWidth, kMaxAim * halfWidth);
}

// The falling power-up (or star) nearest to the bat that can still be caught.
const Powerup* nextPowerup(const Screen& screen, const PowerupWish& wish) {
  const Powerup* lowest = nullptr;
  for (const Powerup* p : screen.all<Powerup>())
    if (p->y < Bat::kY && (lowest == nullptr || p->y > lowest->y) && (!wish || wish(*p)))
      lowest = p;
  return lowest;
}

}  // namespace

const Ball* autoplayWatchedBall(const Screen& screen) {
  const std::optional<Landing> landing = nextLanding(screen);
  return landing ? landing->ball : nullptr;
}

void autoplayServe(const Screen& screen, InputState& input, long frame) {
  if (input.held) {
    if (frame % kServeEvery >= kServeHold) {
      input.held = false;
      input.released = true;
    }
    return;
  }
  bool holding = false;
  for (const Ball* ball : screen.all<Ball>()) holding = holding || ball->stuck;
  if (holding && frame % kServeEvery == 0) {
    input.held = true;
    input.pressed = true;
  }
}

double autoplayPointerX(const Screen& screen, const Bat& bat, long frame, const PowerupWish& wish) {
  const std::optional<Landing> landing = nextLanding(screen);
  const double ballFrames = landing ? landing->frames : soonestReturn(screen);
  const double ballX = landing ? landing->x : bat.x;
  if (const Powerup* p = nextPowerup(screen, wish)) {
    const double fallFrames = (Bat::kY - p->y) / kPowerupFall;
    const double travel = (std::abs(bat.x - p->x) + std::abs(p->x - ballX)) / kBatSpeed;
    if (ballFrames > fallFrames + travel + 10) return p->x;
  }
  if (!landing) return bat.x;
  const double half = bat.width() / 2;
  if (landing->frames > kPlanFrames) return landing->x;
  // Close to the bat: pick the shot. The ball's direction, which changes at
  // every bounce, and the time make each approach's choice its own.
  std::uint64_t dxBits = 0;  // memcpy, not std::bit_cast: emscripten 3.1.6 has none
  std::memcpy(&dxBits, &landing->ball->dx, sizeof dxBits);
  const std::uint64_t variety = dxBits ^ static_cast<std::uint64_t>(frame / kAimWindow);
  double offset = 0;
  if (!AimPlanner(screen).bestOffset(landing->x, half, variety, offset))
    offset = aimOffset(screen, *landing, half, frame);
  return landing->x + offset;
}

void autoplay(Runtime& runtime, InputState& input) {
  const Screen& screen = runtime.screen();
  if (screen.name() != kRoomMainGame) return;
  // Under the pause panel the pointer is the player's: the bot would move
  // it off every button.
  if (screen.exists<PausePanel>()) return;
  const Bat* bat = screen.first<Bat>();
  if (bat == nullptr) return;
  const long frame = screen.frame();
  input.x = autoplayPointerX(screen, *bat, frame);
  input.y = Bat::kY + 100;
  autoplayServe(screen, input, frame);
}

}  // namespace bf
