#include "play/serve_hint.hpp"

#include "engine/canvas.hpp"
#include "engine/rounded_rect.hpp"
#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr Rect kPlate{150, 1090, 810, 1230};
constexpr double kRadius = 24;

}  // namespace

void ServeHint::onCreate() {
  depth = -9000;  // over the play field, under the floating labels
}

// Not over the Level Complete panel of a level won as it was built: the
// level is over before the first serve.
bool ServeHint::showing() const {
  if (gs().settings.serves >= kHintServes || screen().exists<GameWon>()) return false;
  const Ball* ball = screen().first<Ball>();
  return ball != nullptr && ball->stuck;
}

const char* ServeHint::text(bool touch) {
  return touch ? "Slide to move, lift to serve" : "Move the mouse to slide,#click to serve";
}

void ServeHint::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (!showing()) return;
  fillRoundedRect(canvas, kPlate, kRadius, makeColour(14, 18, 40), 0.8);
  DrawState& s = canvas.state();
  s.font = FontId::font36;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.colour = kWhite;
  s.alpha = 1;
  draw_text_outline(canvas, 480, (kPlate.top + kPlate.bottom) / 2, 2, text(view.touch()));
}

}  // namespace bf
