/*
 * Draws a coloured button and carries out its action on the level it holds. A press arms it, and a
 * release on it acts only while it is armed, its level is above 0 and the finger has not swiped.
 * Play and edit leave their level in the shared game state before changing room, while share is
 * handed to MyLevelsControl.
 */
#include "levelselect/my_level_action.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"
#include "levelselect/my_levels_control.hpp"
#include "shell/screens.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kRadius = 24, kShine = 0.45;

int faceOf(MyLevelAction::Does does) {
  switch (does) {
    case MyLevelAction::Does::Play:
      return makeColour(40, 150, 70);
    case MyLevelAction::Does::Edit:
      return makeColour(40, 96, 200);
    case MyLevelAction::Does::Share:
      return makeColour(200, 112, 30);
  }
  return kWhite;
}

}  // namespace

const char* MyLevelAction::labelOf(Does does) {
  switch (does) {
    case Does::Play:
      return "play";
    case Does::Edit:
      return "edit";
    case Does::Share:
      return "share";
  }
  return "";
}

// Takes the target's corner as the position and shifts the mask back to start at 0, 0: a target
// from (240, 330) to (440, 448) gives a mask 200 wide and 118 high.
void MyLevelAction::fitInto(const Rect& target) {
  x = target.left;
  y = target.top;
  mask = target.moved(-x, -y);
}

void MyLevelAction::onPointerReleasedOn() {
  if (!armed_ || level <= 0) return;
  armed_ = false;
  const MyLevelsControl* control = screen().first<MyLevelsControl>();
  if (control != nullptr && control->pointerTravelled()) return;  // a swipe, not a tap
  playSound("menu_click");
  switch (does) {
    case Does::Play:
      gs().levelNum = level;
      gs().levelSource = LevelSource::MyLevel;
      rt().gotoScreen(kRoomMainGame);
      return;
    case Does::Edit:
      gs().editor.openOnEntry = level;
      rt().gotoScreen(kRoomEditor);
      return;
    case Does::Share:
      if (MyLevelsControl* control = screen().first<MyLevelsControl>()) control->share(level);
      return;
  }
}

void MyLevelAction::onUpdate() {
  // Drops the arming when the press ended elsewhere, but not on the frame of the release itself,
  // when onPointerReleasedOn may still need it.
  if (!rt().input().held && !rt().input().released) armed_ = false;
}

void MyLevelAction::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const Rect b = box();
  fillRoundedRect(canvas, b, kRadius, faceOf(does), 1);
  // A lighter upper half, as on the game's other buttons.
  const Rect upper{b.left + 6, b.top + 6, b.right - 6, (b.top + b.bottom) / 2};
  // While armed the shine falls from 0.225 to 0.1, so the button looks pressed.
  fillRoundedRect(canvas, upper, kRadius - 6, kWhite, armed_ ? 0.1 : kShine * 0.5);
  DrawState& state = canvas.state();
  state.font = FontId::font36;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  state.alpha = 1;
  draw_text_outline(canvas, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 2, labelOf(does));
}

void MyLevelAction::describe(Fields& out) const {
  out.text("label", labelOf(does));
  out.number("level", level);
}

}  // namespace bf
