// A power-up caught by the bat: its name, its effect and sound, its points.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/random.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "play/controller_game.hpp"
#include "play/play_field.hpp"
#include "play/powerup.hpp"
#include "shell/comfort.hpp"
#include "ui/note.hpp"
#include "ui/number_text.hpp"

namespace bf {

namespace {

constexpr Score kCatchPoints = 250;

struct PowerupLook {
  const char* name;
  int top, bottom;  // label colours
  const char* sound;
};

// By kind, from the star on.
constexpr std::array<PowerupLook, 9> kLooks{{
    {"Star", kYellow, kOrange, "star_sfx"},
    {"Lasers", kRed, kOrange, "jump_sfx"},
    {"Multiball", kBlue, kCyan, "jump_sfx"},
    {"Sticky Bat", kLime, kGreen, "jump_sfx"},
    {"Expand", kCyan, kBlue, "jump_sfx"},
    {"Shrink", kCyan, kBlue, "fall_sfx"},
    {"Slow", kOrange, kWhite, "jump_sfx"},
    {"Fast", kOrange, kWhite, "fall_sfx"},
    {"Fireball", kRed, kYellow, "jump_sfx"},
}};

double sign(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Two free balls where the first ball is, each 5 to 60 degrees off the
// vertical to a random side, heading the way the first ball heads
// vertically. A first ball in a portal flight is drawn on its way over
// whatever lies between the portals: the new balls start where it will
// land, passing through that portal as it will. Without a ball they start
// just above the bat, going up.
void multiball(Powerup& p) {
  Screen& screen = p.screen();
  double bx = p.x, by = p.y, s = -1;
  std::uint64_t portal = 0;
  if (const Ball* first = screen.first<Ball>()) {
    bx = first->inFlight() ? first->targetx : first->x;
    by = first->inFlight() ? first->targety : first->y;
    portal = first->inFlight() ? first->portal : 0;
    s = sign(first->dy);
  } else if (const Bat* bat = screen.first<Bat>()) {
    bx = bat->x;
    by = bat->y - 20;
  }
  Random& random = p.services().random;
  for (int i = 0; i < 2; ++i) {
    Ball& ball = screen.spawn<Ball>(bx, by);
    ball.portal = portal;
    double r = random.real(5, 60);
    if (random.real01() < 0.5) r = -r;
    ball.dx = std::sin(r * std::numbers::pi / 180);
    ball.dy = s * std::cos(r * std::numbers::pi / 180);
  }
}

void releaseHeldBalls(Screen& screen) {
  screen.forEach<Ball>([](Ball& b) { b.stuck = false; });
}

void applyEffect(Powerup& p, PowerUpKind type, ControllerGame* controller, Note& nameLabel) {
  PowerUps& held = p.gs().powerUps;
  const double now = p.ms();
  switch (type) {
    case PowerUpKind::Star:
      if (controller != nullptr) controller->catchStar();
      nameLabel.remove();  // the points say it all
      break;
    case PowerUpKind::Lasers:
      held.lasers = now + 8000;
      held.laserRefresh = 0;
      break;
    case PowerUpKind::Multiball:
      multiball(p);
      break;
    case PowerUpKind::StickyBat:
      held.stickyCount += 3;
      break;
    case PowerUpKind::Expand:
      held.batSize = std::min(3, held.batSize + 1);
      releaseHeldBalls(p.screen());
      break;
    case PowerUpKind::Shrink:
      held.batSize = std::max(1, held.batSize - 1);
      releaseHeldBalls(p.screen());
      break;
    case PowerUpKind::Slow:
      held.ballTimer = now + 15000;
      held.ballSpeed = std::max(1, held.ballSpeed - 1);
      break;
    case PowerUpKind::Fast:
      held.ballTimer = now + 15000;
      held.ballSpeed = std::min(3, held.ballSpeed + 1);
      break;
    case PowerUpKind::Fireball:
      held.fireballTimer = now + 5000;
      break;
    case PowerUpKind::None:
      break;
  }
}

}  // namespace

void Powerup::catchBy() {
  const PowerUpKind kind = type;
  const auto index = static_cast<std::size_t>(kind) - 1;
  const bool known = kind != PowerUpKind::None && index < kLooks.size();
  ControllerGame* controller = screen().first<ControllerGame>();
  buzz(*this, kCatchBuzzMs);
  Random& random = services().random;

  if (known) {
    const PowerupLook& look = kLooks[index];
    Note& name = screen().spawn<Note>(x, y);
    name.depth = -10000;
    name.area = kOpenField;
    name.spd = random.real(1.5, 1.75);
    name.value = look.name;
    name.col1 = Colour(look.top);
    name.col2 = Colour(look.bottom);
    applyEffect(*this, kind, controller, name);
    playSound(look.sound);
  }

  const Score points = kCatchPoints * (controller != nullptr ? controller->multiplier() : 1);
  Note& label = screen().spawn<Note>(x, y);
  label.depth = -10000;
  label.area = kOpenField;
  label.spd = random.real(1, 1.25);
  label.value = "+" + numberText(points);
  if (controller != nullptr) controller->earn(points);

  remove();
}

}  // namespace bf
