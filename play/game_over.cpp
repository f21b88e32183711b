#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/level_end.hpp"
#include "ui/easing.hpp"
#include "ui/text_outline.hpp"

namespace bf {

void GameOver::onCreate() {
  depth = -3000;
  timer = 0;
}

void GameOver::drawBody(Canvas& canvas) const {
  const double top = easeOutBounce(timer, -240, 920, 90);
  canvas.image({spriteNamed("spr_popup_small"), 0, 130, top, 1, 1, 0, kWhite, 1});
  DrawState& s = canvas.state();
  s.font = FontId::font48;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.alpha = 1;
  draw_text_outline_grad(canvas, 480, top + 116, 2, kYellow, kOrange, "Game#Over");
}

void GameOver::describe(Fields& out) const {
  out.number("timer", timer);
}

}  // namespace bf
