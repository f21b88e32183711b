/*
 * Draws a text label on a button image and reports the start of a hold on it. A label begins with
 * the small image; fillPlate() switches it to the tall one, and plate_ then decides the tap area,
 * the way the image is drawn and the font. The press state lasts for one hold: firstFrameOfHold()
 * sets it and onUpdate() clears it on release.
 */
#include "ui/base_label.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kLabelRise = 4;
constexpr double kLabelOutline = 2;
// The small image's plate, rim and all, and the tall one's: its height
// with the rim, the rim's place in the image, and the caps' width.
constexpr Rect kSmallPlate{3, 2, 157, 58};
constexpr double kTallPlateHeight = 121, kTallPlateLeft = 2, kTallPlateTop = 1;
constexpr double kTallWidth = 240, kTallHeight = 128, kTallCap = 60;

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

// Call this after onCreate(), which would put the small sprite and mask back. The mask is relative
// to x and y, hence the move to the origin.
void BaseLabel::fillPlate(const Rect& plate) {
  plate_ = true;
  sprite = spriteNamed("spr_button_tall");
  x = plate.left;
  y = plate.top;
  mask = plate.moved(-x, -y);
}

void BaseLabel::tapTargets(std::vector<Rect>& out) const {
  if (plate_) {
    out.push_back(box());
    return;
  }
  const double l = x + kSmallPlate.left * xscale, t = y + kSmallPlate.top * yscale;
  out.push_back({l, t, l + kSmallPlate.width() * xscale, t + kSmallPlate.height() * yscale});
}

// Two caps at the plate's scale and the middle stretched between them.
void BaseLabel::drawPlate(Canvas& canvas) const {
  const Rect b = box();
  const double k = b.height() / kTallPlateHeight;
  const double left = b.left - kTallPlateLeft * k, top = b.top - kTallPlateTop * k;
  const double right = b.right + kTallPlateLeft * k;
  // The caps keep their proportions and the middle fills the rest. At k = 1 a box 356 px wide
  // spans 360 with its margins, so the middle is stretched by (360 - 120) / 120 = 2.
  const double middle = (right - left - 2 * kTallCap * k) / (kTallWidth - 2 * kTallCap);
  auto part = [&](double from, double width, double at, double xs) {
    canvas.imagePart({sprite, 0, from, 0, width, kTallHeight, at, top, kWhite, 1, xs, k});
  };
  part(0, kTallCap, left, k);
  part(kTallCap, kTallWidth - 2 * kTallCap, left + kTallCap * k, middle);
  part(kTallWidth - kTallCap, kTallCap, right - kTallCap * k, k);
}

// True at most once per hold, and only after a call has seen the press itself; a hold whose press
// was missed stays without effect until release.
bool BaseLabel::firstFrameOfHold() {
  if (rt().input().pressed) pressedHere_ = true;
  if (!pressedHere_ || spent_) return false;
  spent_ = true;
  return true;
}

void BaseLabel::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (plate_)
    drawPlate(canvas);
  else
    drawSelf(canvas);
  const Rect b = box();
  DrawState& state = canvas.state();
  state.font = plate_ ? FontId::font24 : FontId::font18pt;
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
