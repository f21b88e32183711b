// The game's modal prompt: editing, OK and Cancel by keys and by taps, and
// the game seeing none of the input the prompt took.
#include "platform/sdl/input/sdl_prompt.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/font.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace bf {
namespace {

// Both buttons share one height, so x alone picks between them; 480, midway, is on neither.
constexpr double kOkX = 300, kCancelX = 660, kButtonsY = 915;

// Each test drives the prompt a frame at a time and reads what it reported: textInput logs each
// request to turn text input on or off, answers each reply given to ask().
class SdlPromptTest : public ::testing::Test {
 protected:
  SdlPromptTest()
      : fonts_(loadFonts()), prompt(fonts_, [this](bool on) { textInput.push_back(on); }) {}

  // Static because it runs in the constructor's initialiser list, before any member exists.
  static FontBank loadFonts() {
    StreamLog log;
    log.quiet = true;
    FontBank fonts;
    fonts.load(std::string(BRICKFALL_TEST_ASSETS) + "/fonts/game.ttf", log);
    return fonts;
  }

  // A cancelled prompt answers nullopt, which keeps it distinct from an answer that is an empty
  // string.
  void ask(const std::string& defaultAnswer) {
    prompt.ask("Name of the level", defaultAnswer,
               [this](std::optional<std::string> a) { answers.push_back(std::move(a)); });
  }

  // One frame of input through the prompt; returns what the game is left with.
  InputState frame(InputState in) {
    // handle() takes out of `in` the input it used. `in` is this function's own copy, so the
    // caller's InputState is unchanged and can be compared or fed again.
    prompt.handle(in);
    return in;
  }
  static InputState typed(std::string text) {
    InputState in;
    in.typed = std::move(text);
    return in;
  }
  static InputState press(double x, double y) {
    InputState in;
    in.x = x;
    in.y = y;
    in.pressed = in.held = true;
    return in;
  }
  // held stays false here, unlike in press(): the pointer is already up in the frame that reports
  // the release.
  static InputState release(double x, double y) {
    InputState in;
    in.x = x;
    in.y = y;
    in.released = true;
    return in;
  }

  // Members are built in the order declared, so fonts_ must come before prompt, whose constructor
  // is given it. The two logs also come first, so they outlive the prompt whose callbacks write to
  // them.
  FontBank fonts_;
  std::vector<bool> textInput;
  std::vector<std::optional<std::string>> answers;
  SdlPrompt prompt;
};

// "Level" and " 12" make "Level 12", and the backspace leaves "Level 1". Text input goes on once
// when the prompt opens and off once when it closes.
TEST_F(SdlPromptTest, TypingEditsTheDefaultAndEnterAnswers) {
  ask("Level");
  EXPECT_TRUE(prompt.isOpen());
  frame(typed(" 12"));
  InputState back;
  back.backspace = true;
  frame(back);
  InputState enter;
  enter.enter = true;
  frame(enter);
  EXPECT_FALSE(prompt.isOpen());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::optional<std::string>("Level 1"));
  EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
}

// The é is two bytes in UTF-8, so deleting a single byte would leave a broken character at the end
// of the answer.
TEST_F(SdlPromptTest, BackspaceRemovesAWholeCharacter) {
  ask("caf\xc3\xa9");  // café
  InputState back;
  back.backspace = true;
  frame(back);
  EXPECT_EQ(prompt.answer(), "caf");
  frame(typed("\xc3\xa8\x01"));  // è, and a control character that is dropped
  EXPECT_EQ(prompt.answer(), "caf\xc3\xa8");
}

TEST_F(SdlPromptTest, EscapeCancelsAndIsNotTheGamesBackKey) {
  ask("x");
  InputState escape;
  escape.back = true;
  const InputState left = frame(escape);
  EXPECT_FALSE(left.back);
  EXPECT_FALSE(prompt.isOpen());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::nullopt);
}

// A button answers only when the press and the release are both on it. The game must see neither,
// even when the tap answers nothing.
TEST_F(SdlPromptTest, TappingTheButtons) {
  struct Case {
    const char* what;
    double pressX, releaseX;
    bool answered;
    // Read only where answered is true; the nullopt in the last two cases is just a filler.
    std::optional<std::string> answer;
  };
  const Case cases[] = {
      {"tap OK", kOkX, kOkX, true, "seven"},
      {"tap Cancel", kCancelX, kCancelX, true, std::nullopt},
      {"press OK, slide off to Cancel", kOkX, kCancelX, false, std::nullopt},
      {"press beside the buttons", 480, 480, false, std::nullopt},
  };
  for (const Case& c : cases) {
    answers.clear();
    // The third case leaves its prompt open, so the fourth asks again over it.
    ask("seven");
    const InputState pressed = frame(press(c.pressX, kButtonsY));
    EXPECT_FALSE(pressed.pressed) << c.what << ": the game saw the press";
    EXPECT_TRUE(prompt.isOpen()) << c.what << ": a press alone answers nothing";
    const InputState released = frame(release(c.releaseX, kButtonsY));
    EXPECT_FALSE(released.released) << c.what << ": the game saw the release";
    EXPECT_EQ(!prompt.isOpen(), c.answered) << c.what;
    if (c.answered) {
      ASSERT_EQ(answers.size(), 1u) << c.what;
      EXPECT_EQ(answers[0], c.answer) << c.what;
    }
  }
}

// The first prompt has to be closed before its callback runs. Closing it afterwards would shut the
// second one too, and the last text input request would be off instead of on.
TEST_F(SdlPromptTest, ANewPromptCanOpenFromTheAnswer) {
  prompt.ask("First", "a", [this](std::optional<std::string>) {
    prompt.ask("Second", "b", [this](std::optional<std::string> a) { answers.push_back(a); });
  });
  InputState enter;
  enter.enter = true;
  frame(enter);
  EXPECT_TRUE(prompt.isOpen());
  EXPECT_EQ(prompt.answer(), "b");
  EXPECT_EQ(textInput.back(), true);
}

TEST_F(SdlPromptTest, DrawsCaptionFieldAndButtonsOnlyWhileOpen) {
  RecordingCanvas canvas;
  prompt.draw(canvas, 0);
  EXPECT_TRUE(canvas.calls().empty());
  ask("Level 3");
  prompt.draw(canvas, 0);
  for (const char* text : {"Name of the level", "Level 3", "OK", "Cancel"})
    EXPECT_EQ(canvas.textCalls(text).size(), 1u) << text;
}

// The drawn text is looked for by its last three letters, since how many of the W's fit depends on
// the font. It must be longer than "END" alone and narrower than 700.
TEST_F(SdlPromptTest, ALongAnswerShowsItsEnd) {
  ask(std::string(60, 'W') + "END");
  RecordingCanvas canvas;
  prompt.draw(canvas, 0);
  // Without this flag the test would pass when no such text was drawn, as the width check would
  // never run.
  bool shown = false;
  for (const DrawCall& c : canvas.calls())
    if (c.type == DrawCall::Type::Text && c.text.size() > 3 &&
        c.text.compare(c.text.size() - 3, 3, "END") == 0) {
      shown = true;
      EXPECT_LT(fonts_.get(FontId::font36).lineWidth(c.text), 700) << "wider than the field";
    }
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// A yes-or-no question is two buttons and no field: no keyboard comes up,
// typing changes nothing, "yes" and "no" answer it, Escape is no.
TEST_F(SdlPromptTest, AQuestionIsAnsweredWithTwoButtons) {
  // One InputState for each frame, fed in order.
  struct Case {
    std::vector<InputState> input;
    bool yes;
  };
  InputState escape;
  escape.back = true;
  const Case cases[] = {{{press(kOkX, kButtonsY), release(kOkX, kButtonsY)}, true},
                        {{press(kCancelX, kButtonsY), release(kCancelX, kButtonsY)}, false},
                        {{typed("no"), escape}, false}};
  for (const Case& c : cases) {
    // Fresh for each case, so the comparison below also proves that the question was answered
    // exactly once.
    std::vector<bool> said;
    prompt.confirm("Clear the grid?", [&said](bool yes) { said.push_back(yes); });
    ASSERT_TRUE(prompt.isOpen());
    RecordingCanvas canvas;
    prompt.draw(canvas, 0);
    EXPECT_FALSE(canvas.textCalls("yes").empty());
    EXPECT_FALSE(canvas.textCalls("no").empty());
    EXPECT_TRUE(canvas.textCalls("OK").empty());
    // In the last case "no" is typed and must not count as an answer; the Escape in the frame
    // after it does.
    for (const InputState& in : c.input) frame(in);
    EXPECT_FALSE(prompt.isOpen());
    EXPECT_EQ(said, std::vector<bool>{c.yes});
  }
  // Checked after all three cases: neither opening nor closing a question may touch text input.
  EXPECT_TRUE(textInput.empty()) << "no keyboard for a question";
}

}  // namespace
}  // namespace bf
