/*
 * Opens and closes a panel over the frozen editor. The controls on it exist all along and are only
 * shown and hidden: creation shows them, raises them and freezes the screen, and removal hides
 * them and unfreezes it. Back and "done" both go through close(), which leaves that undoing to
 * onRemoved().
 */
#include "editor/more_panel.hpp"

#include "editor/button_clear.hpp"
#include "editor/editor_layout.hpp"
#include "editor/goto_game.hpp"
#include "editor/shift_button.hpp"
#include "editor/slider.hpp"
#include "engine/canvas.hpp"
#include "engine/draw_view.hpp"
#include "engine/screen.hpp"
#include "ui/panel_button.hpp"

namespace bf {

namespace {

constexpr double kVeilAlpha = 0.45;
constexpr double kDepth = -40000;  // over the field, the bricks and the palette

}  // namespace

// Shares the last row with "clear" (80..320) and "play" (360..600), so moving one of them may make
// them overlap.
Rect MorePanel::doneBox() {
  return EditorLayout::panelRow(4, 640, 880);
}

namespace {

// Found is Entity or const Entity, which lets both members() overloads share one list of kinds.
// ShiftButton's kind is the parent of the four arrows' kinds and stands for them all.
template <class Found, class Of>
std::vector<Found*> membersOf(Of& screen) {
  std::vector<Found*> out;
  for (const Kind* kind :
       {&ButtonClear::kKind, &GotoGame::kKind, &ShiftButton::kKind, &Slider::kKind})
    for (Found* e : screen.all(*kind)) out.push_back(e);
  return out;
}

}  // namespace

std::vector<Entity*> MorePanel::members(Screen& screen) {
  return membersOf<Entity>(screen);
}

std::vector<const Entity*> MorePanel::members(const Screen& screen) {
  return membersOf<const Entity>(screen);
}

void MorePanel::onCreate() {
  depth = kDepth;
  for (Entity* e : members(screen())) {
    e->visible = true;
    e->depth = kDepth - 1;  // over the panel, which covers the rest for taps
  }
  screen().freeze(true);
}

void MorePanel::onUpdate() {
  if (rt().input().back) close();
}

void MorePanel::onPointerPressed() {
  const InputState& in = rt().input();
  pressedDone_ = doneBox().contains(in.x, in.y);
}

void MorePanel::onPointerReleased() {
  const InputState& in = rt().input();
  // The press must both begin and end on "done": sliding off it before lifting cancels, and
  // sliding onto it from elsewhere does nothing.
  const bool done = pressedDone_ && doneBox().contains(in.x, in.y);
  pressedDone_ = false;
  if (done) close();
}

void MorePanel::close() {
  playSound("menu_click");
  remove();
}

void MorePanel::onRemoved() {
  for (Entity* e : members(screen())) e->visible = false;
  screen().freeze(false);
}

// The panel's plate hides what its controls drew in their own passes, so
// it draws them again over itself.
void MorePanel::drawOverlayEnd(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.fillWindow(kBlack, kVeilAlpha);
  drawPanelPlate(canvas, EditorLayout::kPanel);
  for (const Entity* e : members(screen())) e->drawPassesHere(view);
  drawPanelButton(canvas, doneBox(), "done");
}

void ButtonMore::onCreate() {
  BaseLabel::onCreate();
  label = "more";
}

void ButtonMore::onPointerHeldOn() {
  // A hold lasts many frames, so only its first may open the panel, and never a second one over
  // the first.
  if (!firstFrameOfHold() || screen().exists<MorePanel>()) return;
  playSound("menu_click");
  screen().spawn<MorePanel>(0, 0);
}

}  // namespace bf
