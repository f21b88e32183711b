// The keys and a controller turned into the game's actions, once a frame,
// and the script lines that drive them headless.
#include "platform/common/controls.hpp"

#include <gtest/gtest.h>

#include "platform/headless/script.hpp"

namespace bf {
namespace {

// Each call uses up one frame of the controls. The InputState starts fresh, so a press seen in one
// frame cannot linger in the next one's result.
InputState frame(Controls& controls) {
  InputState in;
  controls.takeFrame(in);
  return in;
}

TEST(Controls, PressesCountOnceAndTheBatSteersWhileHeld) {
  Controls c;
  c.set(Control::Right, true);
  InputState in = frame(c);
  EXPECT_TRUE(in.focusRight);
  EXPECT_EQ(in.steer, 1);
  in = frame(c);
  EXPECT_FALSE(in.focusRight) << "held is not pressed again";
  EXPECT_EQ(in.steer, 1);
  c.set(Control::A, true);  // the other way too: they cancel
  // Right adds 1 and A takes 1 away, so the sum is 0; with Right let go below, A's -1 is left.
  EXPECT_EQ(frame(c).steer, 0);
  c.set(Control::Right, false);
  in = frame(c);
  EXPECT_EQ(in.steer, -1);
  EXPECT_FALSE(in.focusLeft) << "the letters steer but move no focus";
  c.releaseAll();
  EXPECT_EQ(frame(c).steer, 0);
}

TEST(Controls, AStruckKeyLastsOneFrame) {
  Controls c;
  c.strike(Control::Space);
  InputState in = frame(c);
  EXPECT_TRUE(in.serve && in.choose);
  in = frame(c);
  EXPECT_FALSE(in.serve || in.choose);
  // The frame taken in between has already ended the first strike, so this one has to register as
  // a new press.
  c.strike(Control::Space);  // again at once: a second press
  EXPECT_TRUE(frame(c).serve);
}

TEST(Controls, EachControlMeansItsAction) {
  struct Case {
    Control control;
    // A pointer to the InputState flag the control must set, so one loop can check them all. A
    // control with two actions, such as PadA, takes two rows.
    bool InputState::*action;
  };
  const Case cases[] = {
      {Control::Left, &InputState::focusLeft},
      {Control::Up, &InputState::focusUp},
      {Control::Down, &InputState::focusDown},
      {Control::Enter, &InputState::choose},
      {Control::PageUp, &InputState::previousLevel},
      {Control::PageDown, &InputState::nextLevel},
      {Control::PadLeft, &InputState::focusLeft},
      {Control::PadRight, &InputState::focusRight},
      {Control::PadUp, &InputState::focusUp},
      {Control::PadDown, &InputState::focusDown},
      {Control::PadA, &InputState::choose},
      {Control::PadA, &InputState::serve},
      {Control::PadB, &InputState::back},
      {Control::PadStart, &InputState::back},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.control));
    // New controls for each row, so no earlier strike can set the flag being checked.
    Controls c;
    c.strike(k.control);
    EXPECT_TRUE(frame(c).*k.action);
  }
  Controls c;
  c.strike(Control::Enter);
  EXPECT_FALSE(frame(c).serve) << "Enter chooses; only Space and A serve";
}

// Pushed past half way the stick steers, and moves the focus once each time
// it crosses there.
TEST(Controls, TheStickSteersAndMovesTheFocusOncePerPush) {
  Controls c;
  c.setStick(0.3, 0);
  EXPECT_EQ(frame(c).steer, 0);
  c.setStick(-0.8, 0);
  InputState in = frame(c);
  EXPECT_EQ(in.steer, -1);
  EXPECT_TRUE(in.focusLeft);
  EXPECT_FALSE(frame(c).focusLeft);
  c.setStick(0, 0);
  // A frame is taken with the stick centred, so that the next push is seen to start from rest.
  // Without it the controls would go from one push to the next with no frame between. Positive y
  // is down.
  frame(c);
  c.setStick(0, 0.9);
  EXPECT_TRUE(frame(c).focusDown);
  c.setStick(0, 0);
  frame(c);
  c.setStick(0, -0.9);
  EXPECT_TRUE(frame(c).focusUp);
}

TEST(ControlScripts, KeysMayBeHeldAndTheStickSet) {
  const ParsedScript ok =
      parseScript("key left down\nkey left up\nkey pad-a\nkey back\nstick 0.5 -1\n");
  ASSERT_FALSE(ok.error) << ok.error->message;
  ASSERT_EQ(ok.commands.size(), 5u);
  // The count carries how the key is used: 1 presses and holds it, -1 lets it go, and 0, with no
  // word after the key, strikes it.
  EXPECT_EQ(ok.commands[0].count, 1);
  EXPECT_EQ(ok.commands[1].count, -1);
  EXPECT_EQ(ok.commands[2].count, 0);
  EXPECT_EQ(ok.commands[4].op, ScriptCommand::Op::Stick);
  EXPECT_EQ(ok.commands[4].y, -1);
  // Each line breaks one rule: back cannot be held, jump is no key, sideways is neither down nor
  // up, 2 is beyond the stick's range (-1 was accepted above), and the last lacks its y.
  for (const char* bad :
       {"key back down", "key jump", "key left sideways", "stick 2 0", "stick 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(parseScript(bad).error);
  }
}

}  // namespace
}  // namespace bf
