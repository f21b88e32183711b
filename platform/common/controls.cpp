/*
 * Turns held keys, struck keys and the stick into the game's actions for one frame. Backends
 * report changes as they come, and takeFrame compares the result with what the last frame saw:
 * steering follows what is down now, the other actions fire once on a new press. It must run once
 * per frame, since each call uses up the strikes and moves the remembered state on.
 */
#include "platform/common/controls.hpp"

#include <array>
#include <utility>

namespace bf {

namespace {

// Past this the stick steers, and crossing it moves the focus once.
constexpr double kStickThreshold = 0.5;

int stickWay(double v) {
  // The threshold itself counts: 0.5 gives 1, 0.49 gives 0.
  return v <= -kStickThreshold ? -1 : v >= kStickThreshold ? 1 : 0;
}

constexpr std::array<std::pair<std::string_view, Control>, 17> kNames{{
    {"left", Control::Left},
    {"right", Control::Right},
    {"up", Control::Up},
    {"down", Control::Down},
    {"a", Control::A},
    {"d", Control::D},
    {"space", Control::Space},
    {"enter", Control::Enter},
    {"pageup", Control::PageUp},
    {"pagedown", Control::PageDown},
    {"pad-left", Control::PadLeft},
    {"pad-right", Control::PadRight},
    {"pad-up", Control::PadUp},
    {"pad-down", Control::PadDown},
    {"pad-a", Control::PadA},
    {"pad-b", Control::PadB},
    {"pad-start", Control::PadStart},
}};

}  // namespace

std::optional<Control> controlNamed(std::string_view name) {
  for (const auto& [n, c] : kNames)
    if (n == name) return c;
  return std::nullopt;
}

void Controls::releaseAll() {
  // before_ and the stick's last ways stay as they were; the next takeFrame brings them up to
  // date.
  held_.reset();
  struck_.reset();
  stickX_ = stickY_ = 0;
}

void Controls::takeFrame(InputState& input) {
  const Set now = held_ | struck_;
  const Set pressed = now & ~before_;
  // Keeping held_ rather than now lets a control struck in two frames running count as two
  // presses.
  before_ = held_;  // a struck control comes up after its frame
  struck_.reset();
  auto down = [&](Control c) { return now.test(static_cast<std::size_t>(c)); };
  auto hit = [&](Control c) { return pressed.test(static_cast<std::size_t>(c)); };

  const int wayX = stickWay(stickX_), wayY = stickWay(stickY_);
  // Only a change of way counts: 0.6 then 0.9 is one step right, while a jump from 1 to -1 is a
  // new step left.
  const bool stickLeft = wayX < 0 && stickWayX_ >= 0, stickRight = wayX > 0 && stickWayX_ <= 0;
  const bool stickUp = wayY < 0 && stickWayY_ >= 0, stickDown = wayY > 0 && stickWayY_ <= 0;
  stickWayX_ = wayX;
  stickWayY_ = wayY;

  const bool steerLeft =
      down(Control::Left) || down(Control::A) || down(Control::PadLeft) || wayX < 0;
  const bool steerRight =
      down(Control::Right) || down(Control::D) || down(Control::PadRight) || wayX > 0;
  // Left and right together cancel out: 1 - 1 = 0.
  input.steer = steerRight - steerLeft;
  // Or-ed with what is there, so actions already set for this frame from another source are kept.
  input.serve = input.serve || hit(Control::Space) || hit(Control::PadA);
  input.choose = input.choose || hit(Control::Enter) || hit(Control::Space) || hit(Control::PadA);
  input.back = input.back || hit(Control::PadB) || hit(Control::PadStart);
  input.focusLeft = input.focusLeft || hit(Control::Left) || hit(Control::PadLeft) || stickLeft;
  input.focusRight =
      input.focusRight || hit(Control::Right) || hit(Control::PadRight) || stickRight;
  input.focusUp = input.focusUp || hit(Control::Up) || hit(Control::PadUp) || stickUp;
  input.focusDown = input.focusDown || hit(Control::Down) || hit(Control::PadDown) || stickDown;
  input.previousLevel = input.previousLevel || hit(Control::PageUp);
  input.nextLevel = input.nextLevel || hit(Control::PageDown);
}

}  // namespace bf
