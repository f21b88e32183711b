/*
 * A draggable knob on a track that picks a whole number, drawn as an image or as a finger-sized
 * shape. The number is the lasting state and the knob's x is worked out from it: a hold starts a
 * drag, updates turn the pointer's position into a new value, then the knob is placed from that
 * value. Release, or straying too far up or down, ends the drag and keeps the last value.
 */
#include "editor/slider.hpp"

#include <algorithm>
#include <cmath>

#include "editor/editor_control.hpp"
#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kKnobWidth = 32, kKnobHeight = 48;
constexpr double kTouchKnobRadius = 26;
constexpr int kKnobRim = makeColour(96, 116, 190), kKnobFace = makeColour(222, 228, 246);
constexpr int kKnobGroove = makeColour(120, 128, 160);
constexpr double kLabelOutline = 3;

bool anySliderDragging(const Screen& screen) {
  for (const Slider* s : screen.all<Slider>())
    if (s->dragging) return true;
  return false;
}

}  // namespace

void Slider::onCreate() {
  sprite = spriteNamed("spr_slider_knob");
  mask = Rect{-kKnobWidth / 2, -kKnobHeight / 2, kKnobWidth / 2, kKnobHeight / 2};
  placeKnob();
}

void Slider::placeKnob() {
  // The cast keeps this from being an integer division, which would give 0 for 0..254 in the
  // default range. On the default track 255 lands at 224 + 512 = 736.
  x = static_cast<double>(value) / (_max - _min) * trackLength + trackLeft;
}

// A finger hides the knob it drags, so the grip reaches well above and below.
void Slider::makeTouchTarget(double size) {
  mask = Rect{-size / 2, -size / 2, size / 2, size / 2};
  touchKnob_ = size;
  grip = size;
}

void Slider::tapTargets(std::vector<Rect>& out) const {
  // The touch knob is drawn to fill its mask. The image is scaled by knobScale, which the mask
  // does not follow, so its box is worked out here.
  if (touchKnob_ > 0)
    out.push_back(box());
  else
    out.push_back({x - kKnobWidth / 2 * knobScale, y - kKnobHeight / 2 * knobScale,
                   x + kKnobWidth / 2 * knobScale, y + kKnobHeight / 2 * knobScale});
}

// A light rounded square with three grooves across, as the image has.
void Slider::drawTouchKnob(Canvas& canvas) const {
  const Rect b = box();
  fillRoundedRect(canvas, b, kTouchKnobRadius, kKnobRim, 1);
  fillRoundedRect(canvas, b.grown(-5), kTouchKnobRadius - 5, kKnobFace, 1);
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  for (double dy : {-18.0, 0.0, 18.0})
    canvas.line(cx - 26, cy + dy, cx + 26, cy + dy, 5, kKnobGroove, 1);
}

void Slider::onPointerHeldOn() {
  const EditorControl* control = screen().first<EditorControl>();
  // The search includes this slider, so offsetx is taken once, as the drag starts, and not again
  // while it lasts.
  if (anySliderDragging(screen()) || (control != nullptr && control->carrying())) return;
  dragging = true;
  offsetx = rt().input().x - x;
}

void Slider::onPointerReleased() {
  dragging = false;
}

void Slider::onUpdate() {
  if (dragging) followPointer();
  // Runs without a drag too, so a value set from elsewhere moves the knob.
  placeKnob();
}

void Slider::followPointer() {
  const InputState& in = rt().input();
  if (std::fabs(in.y - y) > grip) {
    dragging = false;
    return;
  }
  // Taking offsetx away keeps the knob from jumping when it is held off its centre. With offsetx 0
  // and the pointer at 480, (480 - 224) / 512 * 255 is 127.5, stored as 127.
  const double raw = (in.x - offsetx - trackLeft) / trackLength * (_max - _min) + _min;
  value = static_cast<int>(
      std::floor(std::clamp(raw, static_cast<double>(_min), static_cast<double>(_max))));
  services().log.info(numberText(value));
}

void Slider::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.image(
      {spriteNamed("spr_sliderbar"), 1, trackLeft, y, trackLength / kTrackLength, 1, 0, kWhite, 1});
  if (touchKnob_ > 0)
    drawTouchKnob(canvas);
  else
    canvas.image({sprite, 0, x, y, knobScale, knobScale, 0, kWhite, 1});
  DrawState& state = canvas.state();
  state.font = touchKnob_ > 0 ? FontId::font24 : FontId::font18pt;
  state.halign = HAlign::Left;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  // The value beside the name, so a colour can be set exactly.
  draw_text_outline(canvas, labelX, labelY, kLabelOutline, label + " " + numberText(value));
}

void Slider::describe(Fields& out) const {
  out.text("label", label);
  out.number("value", value);
  out.number("_min", _min);
  out.number("_max", _max);
  out.number("offsetx", offsetx);
  out.number("dragging", dragging);
}

}  // namespace bf
