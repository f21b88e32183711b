/*
 * Moves a focus among the spots that entities offer and turns a choice into a pointer tap.
 * update() rebuilds the spot list, finds the old focus in it, then moves or chooses; a choice sets
 * tapFrames_ to 2, and the next two applyTap() calls overwrite the pointer with a press and then a
 * release.
 */
#include "engine/key_focus.hpp"

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/colour.hpp"
#include "engine/entity.hpp"
#include "engine/screen.hpp"

namespace bf {

namespace {

double centreX(const Rect& r) {
  return (r.left + r.right) / 2;
}
double centreY(const Rect& r) {
  return (r.top + r.bottom) / 2;
}

constexpr int kRingColour = makeColour(255, 215, 94);
constexpr double kRingWidth = 8, kRingGap = 6;

}  // namespace

void KeyFocus::applyTap(InputState& input) {
  if (tapFrames_ == 0) return;
  input.x = tapX_;
  input.y = tapY_;
  input.focusTap = true;
  input.pressed = tapFrames_ == 2;
  input.held = tapFrames_ == 2;
  input.released = tapFrames_ == 1;
  --tapFrames_;
}

std::optional<KeyFocus::Spot> KeyFocus::find(const Spot& spot) const {
  for (const Spot& s : spots_)
    if (s.serial == spot.serial && s.index == spot.index) return s;
  return std::nullopt;
}

// The spot the way (dx, dy) points, closest along it and, twice as
// weighty, across it.
std::optional<KeyFocus::Spot> KeyFocus::nearest(const Spot& from, double dx, double dy) const {
  const double x = centreX(from.box), y = centreY(from.box);
  std::optional<Spot> best;
  double bestScore = 0;
  for (const Spot& s : spots_) {
    const double ox = centreX(s.box) - x, oy = centreY(s.box) - y;
    const double along = ox * dx + oy * dy;
    // Leaves out the starting spot itself, which scores 0 here, and whatever lies behind or level
    // with it.
    if (along < 1) continue;
    // A spot 200 straight ahead scores 200 and beats one 100 ahead but 60 aside, at 100 + 2 * 60 =
    // 220. On a tie the earlier spot stays.
    const double score = along + 2 * std::abs(ox * dy - oy * dx);
    if (!best || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

void KeyFocus::update(const Screen& screen, const InputState& input,
                      const std::function<bool(const Entity&)>& offers) {
  // Taken before inUse_ and current_ change, to tell below whether the ring was already visible.
  const bool wasShown = shown().has_value();
  // The focus's own tap also arrives as a press and must not hide the ring.
  if (input.pressed && !input.focusTap) inUse_ = false;
  const bool moved = input.focusLeft || input.focusRight || input.focusUp || input.focusDown;
  if (moved || input.choose) inUse_ = true;
  spots_.clear();
  for (const auto& e : screen.entities()) {
    if (!offers(*e)) continue;
    offered_.clear();
    e->focusSpots(offered_);
    for (std::size_t i = 0; i < offered_.size(); ++i)
      spots_.push_back({e->serial(), static_cast<int>(i), offered_[i]});
  }
  // Takes this frame's copy, so the ring follows a button that moves; if its spot is gone, the
  // first one takes over below.
  if (current_) current_ = find(*current_);
  if (spots_.empty() || !inUse_) return;
  if (!current_) current_ = spots_.front();
  if (!wasShown) return;  // the first key only shows where the focus is
  const double dx = input.focusRight - input.focusLeft, dy = input.focusDown - input.focusUp;
  if (dx != 0 || dy != 0) {
    // One way at a time: a stick pushed on a slant goes across first.
    const std::optional<Spot> next =
        dx != 0 ? nearest(*current_, dx, 0) : nearest(*current_, 0, dy);
    if (next) current_ = next;
  }
  // A choice made while a tap is still running is dropped, so its release is not lost.
  if (input.choose && tapFrames_ == 0) {
    tapFrames_ = 2;
    tapX_ = centreX(current_->box);
    tapY_ = centreY(current_->box);
  }
}

std::optional<Rect> KeyFocus::shown() const {
  if (!inUse_ || !current_) return std::nullopt;
  return current_->box;
}

void KeyFocus::draw(Canvas& canvas) const {
  const std::optional<Rect> box = shown();
  if (!box) return;
  // The line's middle lies 6 + 8 / 2 = 10 outside the button, leaving a gap of 6 to its inner
  // edge.
  const Rect r = box->grown(kRingGap + kRingWidth / 2);
  const double h = kRingWidth / 2;  // the corners overlap by half a line
  canvas.line(r.left - h, r.top, r.right + h, r.top, kRingWidth, kRingColour, 1);
  canvas.line(r.left - h, r.bottom, r.right + h, r.bottom, kRingWidth, kRingColour, 1);
  canvas.line(r.left, r.top, r.left, r.bottom, kRingWidth, kRingColour, 1);
  canvas.line(r.right, r.top, r.right, r.bottom, kRingWidth, kRingColour, 1);
}

}  // namespace bf
