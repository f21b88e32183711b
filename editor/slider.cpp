#include "editor/slider.hpp"

#include <algorithm>
#include <cmath>

#include "editor/editor_control.hpp"
#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kKnobWidth = 32, kKnobHeight = 48;
constexpr double kTouchKnobScale = 1.5;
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
  x = static_cast<double>(value) / (_max - _min) * trackLength + trackLeft;
}

// A knob a finger can hold: a square target, the knob drawn larger, and a
// wider grip, since a finger hides the knob it drags.
void Slider::makeTouchTarget(double size) {
  mask = Rect{-size / 2, -size / 2, size / 2, size / 2};
  knobScale = kTouchKnobScale;
  grip = size;
}

void Slider::onPointerHeldOn() {
  const EditorControl* control = screen().first<EditorControl>();
  if (anySliderDragging(screen()) || (control != nullptr && control->carrying())) return;
  dragging = true;
  offsetx = rt().input().x - x;
}

void Slider::onPointerReleased() {
  dragging = false;
}

void Slider::onUpdate() {
  if (dragging) followPointer();
  placeKnob();
}

void Slider::followPointer() {
  const InputState& in = rt().input();
  if (std::fabs(in.y - y) > grip) {
    dragging = false;
    return;
  }
  const double raw = (in.x - offsetx - trackLeft) / trackLength * (_max - _min) + _min;
  value = static_cast<int>(
      std::floor(std::clamp(raw, static_cast<double>(_min), static_cast<double>(_max))));
  services().log.info(numberText(value));
}

void Slider::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.image(
      {spriteNamed("spr_sliderbar"), 1, trackLeft, y, trackLength / kTrackLength, 1, 0, kWhite, 1});
  canvas.image({sprite, 0, x, y, knobScale, knobScale, 0, kWhite, 1});
  DrawState& state = canvas.state();
  state.font = FontId::font18pt;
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
