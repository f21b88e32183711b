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
// holding the default answer, and the buttons "OK" and "Cancel"; a question
// has the buttons "yes" and "no" and no field. While it is open it takes the
// pointer, the typed text and the keys (Enter is OK, Escape or the back key
// is Cancel, and the game sees none of them). In the browser a text prompt
// and a shown text are the page's own (an HTML text field over the canvas,
// with the phone's keyboard and the browser's paste, copy and share), which
// hands the answer back through answerFromPage.
class SdlPrompt : public Prompt {
 public:
  // Turns the platform's text input (a phone's on-screen keyboard) on or off.
  using TextInputSwitch = std::function<void(bool on)>;

  SdlPrompt(const FontBank& fonts, TextInputSwitch textInput);

  void ask(std::string caption, std::string defaultAnswer, Done done) override;
  bool isOpen() const override { return open_; }
  void copyToClipboard(const std::string& text) override;
  void offerFile(const std::string& name, const std::string& bytes) override;
  void confirm(std::string question, std::function<void(bool yes)> done) override;
  void show(std::string caption, std::string text) override;
  std::optional<std::string> takeArrivedCode() override;
  std::vector<Rect> drawnButtons() const override;

  // The page's answer to its field (nothing: cancelled or closed).
  void answerFromPage(std::optional<std::string> answer);
  // A share code from the page's address, for the game to take.
  void arriveFromPage(std::string code) { arrived_ = std::move(code); }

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
  void open(std::string caption, std::string answer, Done done);

  const FontBank& fonts_;
  TextInputSwitch textInput_;
  bool open_ = false;
  std::string caption_, answer_;
  Done done_;
  Button armed_ = Button::None;  // pressed, waiting for the release on it
  bool question_ = false;        // yes or no, without a field
  bool onPage_ = false;          // the page's field is up instead
  std::optional<std::string> arrived_;
};

}  // namespace bf
