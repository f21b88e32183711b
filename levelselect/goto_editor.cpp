#include "levelselect/goto_editor.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "shell/screens.hpp"
#include "ui/text_outline.hpp"

namespace bf {

void GotoEditor::onCreate() {
  depth = -20;
  sprite = spriteNamed("spr_button");
  mask = Rect{0, 0, kWidth, kHeight};
}

void GotoEditor::onPointerHeldOn() {
  rt().gotoScreen(kRoomEditor);
}

void GotoEditor::drawShadow(Canvas& canvas) {
  drawSelf(canvas);
  DrawState& state = canvas.state();
  state.font = FontId::font18pt;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  draw_text_outline(canvas, x + kWidth / 2, y + kHeight / 2 - 4, 2, label);
}

void GotoEditor::describe(Fields& out) const {
  out.text("label", label);
}

}  // namespace bf
