// SDL's events as the game's pointer and keys: real mice and touches count
// once each, touches SDL makes from the mouse only when playing a phone.
#include "platform/sdl/input/sdl_input.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

// A 480x800 window with two pixels a point.
const WindowMetrics kWindow{480, 800, 960, 1600, {}};

// The position is in window points, and a `which` of 0 is an ordinary mouse; SDL_TOUCH_MOUSEID
// there marks a mouse event SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A finger's position is a fraction of the window, 0 to 1, not points. Passing SDL_MOUSE_TOUCHID
// as the touch device marks a finger SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void feed(SdlInput& input, const SDL_Event& e) { input.handle(e, kWindow); }
  // The one state_ is carried from frame to frame, so a test sees what a frame leaves to the next;
  // the copy returned stays as it was.
  InputState frame(SdlInput& input) {
    state_.endFrame();
    input.takeFrame(state_, false);
    return state_;
  }

 private:
  InputState state_;
};

TEST_F(SdlInputTest, DesktopTapCountsOnceThoughSdlReportsItTwice) {
  SdlInput input(false);
  // A finger, and the mouse SDL makes of it.
  feed(input, finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f));
  // Both reports name the same pixel: 0.5 * 960 and 240 * 2 are 480, 0.25 * 1600 and 200 * 2 are
  // 400.
  feed(input, mouseButton(SDL_MOUSEBUTTONDOWN, 240, 200, SDL_TOUCH_MOUSEID));
  feed(input, finger(SDL_FINGERUP, 5, 0.5f, 0.25f));
  feed(input, mouseButton(SDL_MOUSEBUTTONUP, 240, 200, SDL_TOUCH_MOUSEID));
  const InputState pressed = frame(input);
  EXPECT_TRUE(pressed.pressed);
  EXPECT_DOUBLE_EQ(pressed.x, 480);
  EXPECT_DOUBLE_EQ(pressed.y, 400);
  // Press and release arrived before the first frame, yet the release shows a frame later, so a
  // quick tap is not lost.
  EXPECT_TRUE(frame(input).released);
  // Were the tap counted twice, the second press or release would turn up here.
  const InputState after = frame(input);
  EXPECT_FALSE(after.pressed || after.released);
}

TEST_F(SdlInputTest, DesktopMouseInWindowPoints) {
  SdlInput input(false);
  feed(input, mouseButton(SDL_MOUSEBUTTONDOWN, 120, 600));
  const InputState s = frame(input);
  EXPECT_TRUE(s.pressed);
  EXPECT_DOUBLE_EQ(s.x, 240);
  EXPECT_DOUBLE_EQ(s.y, 1200);
}

TEST_F(SdlInputTest, PlayingAPhoneTakesTouchesMadeFromTheMouse) {
  SdlInput input(true);
  feed(input, mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));  // the mouse itself is ignored
  // 0.25 * 960 is 240 and 0.5 * 1600 is 800; the mouse press above would have given 20, 20.
  feed(input, finger(SDL_FINGERDOWN, 0, 0.25f, 0.5f, SDL_MOUSE_TOUCHID));
  const InputState s = frame(input);
  EXPECT_TRUE(s.pressed);
  EXPECT_DOUBLE_EQ(s.x, 240);
  EXPECT_DOUBLE_EQ(s.y, 800);
  EXPECT_FALSE(frame(input).pressed);
}

TEST_F(SdlInputTest, OnlyTheFirstFingerIsThePointer) {
  SdlInput input(true);
  feed(input, finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  feed(input, finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
  feed(input, finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
  feed(input, finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
  const InputState s = frame(input);
  EXPECT_TRUE(s.pressed);
  // 0.1 * 960 is 96, where the second finger would give 864 or 768. 0.1f is not exact in binary,
  // hence the tolerance.
  EXPECT_NEAR(s.x, 96, 1e-3);
  // The second finger has already gone up, which must not let go of the first one's hold.
  const InputState next = frame(input);
  EXPECT_TRUE(next.held);
  EXPECT_FALSE(next.released);
  EXPECT_NEAR(next.x, 96, 1e-3);
  feed(input, finger(SDL_FINGERUP, 1, 0.2f, 0.1f));
  EXPECT_TRUE(frame(input).released);
}

TEST_F(SdlInputTest, KeysLastOneFrameAndRepeatsOnlyDelete) {
  SdlInput input(false);
  feed(input, key(SDL_SCANCODE_ESCAPE));
  feed(input, key(SDL_SCANCODE_LEFT));
  // Taken as a fresh press, this would move the focus right and compete with the left arrow for
  // the steering.
  feed(input, key(SDL_SCANCODE_RIGHT, true));
  InputState s = frame(input);
  EXPECT_TRUE(s.back);
  EXPECT_TRUE(s.focusLeft);
  EXPECT_FALSE(s.focusRight) << "a held arrow does not repeat";
  EXPECT_EQ(s.steer, -1);
  s = frame(input);
  EXPECT_FALSE(s.back || s.focusLeft);
  EXPECT_EQ(s.steer, -1) << "the bat steers while the arrow is held";
  SDL_Event up = key(SDL_SCANCODE_LEFT);
  up.type = SDL_KEYUP;
  feed(input, up);
  feed(input, key(SDL_SCANCODE_PAGEDOWN));
  feed(input, key(SDL_SCANCODE_SPACE));
  s = frame(input);
  EXPECT_EQ(s.steer, 0);
  EXPECT_TRUE(s.nextLevel);
  EXPECT_TRUE(s.serve && s.choose);

  feed(input, key(SDL_SCANCODE_AC_BACK));
  feed(input, key(SDL_SCANCODE_BACKSPACE, true));
  // Typed text comes as an event of its own, apart from the key presses, and is added to the same
  // frame as the back and delete keys.
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ab", sizeof text.text.text);
  feed(input, text);
  s = frame(input);
  EXPECT_TRUE(s.back);
  EXPECT_TRUE(s.backspace);
  EXPECT_EQ(s.typed, "ab");
}

}  // namespace
}  // namespace bf
