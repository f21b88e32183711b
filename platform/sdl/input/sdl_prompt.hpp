#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input.hpp"
#include "engine/services.hpp"

namespace bf {

class Canvas;
class FontBank;

// The game's own modal prompt, drawn over the frame: a caption, a text field
// holding the default answer, and the buttons "OK" and "Cancel". While it is
// open it takes the pointer, the typed text and the keys (Enter is OK,
// Escape or the back key is Cancel, and the game sees none of them).
class SdlPrompt : public Prompt {
 public:
  // Turns the platform's text input (a phone's on-screen keyboard) on or off.
  using TextInputSwitch = std::function<void(bool on)>;

  SdlPrompt(const FontBank& fonts, TextInputSwitch textInput);

  void ask(std::string caption, std::string defaultAnswer, Done done) override;
  bool isOpen() const override { return open_; }
  void copyToClipboard(const std::string& text) override;

  // Takes what the prompt uses from the frame's input, answering it if OK or
  // Cancel was chosen.
  void handle(InputState& input);
  // Draws it over everything; `frame` blinks the caret.
  void draw(Canvas& canvas, long frame) const;

  const std::string& answer() const { return answer_; }

 private:
  enum class Button { None, Ok, Cancel };
  static Button buttonAt(double x, double y);
  void edit(const InputState& input);
  void finish(std::optional<std::string> answer);
  void drawField(Canvas& canvas, long frame) const;
  void drawButton(Canvas& canvas, Button button) const;

  const FontBank& fonts_;
  TextInputSwitch textInput_;
  bool open_ = false;
  std::string caption_, answer_;
  Done done_;
  Button armed_ = Button::None;  // pressed, waiting for the release on it
};

}  // namespace bf
