/*
 * Draws a labelled button and reduces a held pointer to one action per press. The two flags last
 * for one hold: firstFrameOfHold sets them and onUpdate clears them once nothing is held. The mask
 * is the touch target relative to x and y; fitInto replaces it, so growTargetForTouch has to come
 * after.
 */
#include "ui/base_label.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kLabelRise = 4;
constexpr double kLabelOutline = 2;

}  // namespace

void BaseLabel::onCreate() {
  sprite = spriteNamed("spr_button");
  mask = Rect{0, 0, kWidth, kHeight};
}

void BaseLabel::onUpdate() {
  if (rt().input().held) return;
  spent_ = false;
  pressedHere_ = false;
}

void BaseLabel::fitInto(const Rect& target) {
  const double s = std::min(target.width() / kWidth, target.height() / kHeight);
  xscale = yscale = s;
  x = target.left + (target.width() - kWidth * s) / 2;
  y = target.top + (target.height() - kHeight * s) / 2;
  // The mask moves with the button, so the target is shifted back by its position. A 320x100
  // target gives scale 1.5625 and a 250 wide image, so the mask starts at -35.
  mask = target.moved(-x, -y);
}

void BaseLabel::growTargetForTouch() {
  if (!services().device.touch()) return;
  const Rect b = mask ? *mask : Rect{0, 0, kWidth, kHeight};
  const double dx = std::max(0.0, (kTouchTarget - b.width()) / 2);
  const double dy = std::max(0.0, (kTouchTarget - b.height()) / 2);
  mask = Rect{b.left - dx, b.top - dy, b.right + dx, b.bottom + dy};
}

// The pointer's position is not tested here, so call this only while it is over the button.
bool BaseLabel::firstFrameOfHold() {
  if (rt().input().pressed) pressedHere_ = true;
  if (!pressedHere_ || spent_) return false;
  spent_ = true;
  return true;
}

void BaseLabel::drawShadow(Canvas& canvas) const {
  drawSelf(canvas);
  const Rect b = box();
  DrawState& state = canvas.state();
  state.font = FontId::font18pt;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  draw_text_outline(canvas, (b.left + b.right) / 2, (b.top + b.bottom) / 2 - kLabelRise,
                    kLabelOutline, label);
}

void BaseLabel::describe(Fields& out) const {
  out.text("label", label);
}

}  // namespace bf
