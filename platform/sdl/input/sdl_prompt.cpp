/*
 * Runs one modal prompt at a time and reports its outcome through a callback. Opening stores the
 * caption, the answer text and the callback; while it is open, handle() takes the frame's input
 * before the game sees it and draw() paints the panel. However the prompt ends, control passes
 * through finish(), which gives the callback a string for OK and nothing for Cancel. In the
 * browser the page may put up its own field instead; then nothing is drawn here and the answer
 * comes through answerFromPage().
 */
#include "platform/sdl/input/sdl_prompt.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's clipboard; SDL's own stays inside the page.
EM_JS(void, brickfall_copy_to_page_clipboard, (const char* text), {
  if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e){});
});
// The page's own field for a text prompt ("ask") or a text to take away
// ("show"); 0 where the page has none.
EM_JS(int, brickfall_page_prompt, (const char* kind, const char* caption, const char* text), {
  if (!Module.brickfallPrompt) return 0;
  Module.brickfallPrompt(UTF8ToString(kind), UTF8ToString(caption), UTF8ToString(text));
  return 1;
});
// A file offered from the page (see offerFile in web/index.html).
EM_JS(void, brickfall_offer_page_file, (const char* name, const char* bytes, int size), {
  if (Module.brickfallOfferFile)
    Module.brickfallOfferFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
#endif

#include <SDL.h>

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/rect.hpp"
#include "engine/rounded_rect.hpp"

namespace bf {

namespace {

constexpr Rect kPanel{90, 520, 870, 1040};
constexpr Rect kPanelInner{94, 524, 866, 1036};
constexpr Rect kField{130, 680, 830, 780};
// Buttons a fingertip hits: 130 units are 48 CSS px on a 360 px phone.
constexpr Rect kOk{150, 860, 450, 990};
constexpr Rect kCancel{510, 860, 810, 990};
constexpr double kFieldPadding = 20;
constexpr std::size_t kMaxAnswerBytes = 8192;  // room for a pasted share code
constexpr long kBlinkFrames = 30;

constexpr int kPanelColour = makeColour(28, 34, 66);
constexpr int kPanelEdge = makeColour(96, 116, 190);
constexpr int kFieldColour = makeColour(245, 245, 250);
constexpr int kFieldText = makeColour(20, 22, 34);
constexpr int kOkColour = makeColour(232, 128, 24);
constexpr int kCancelColour = makeColour(88, 94, 120);
constexpr int kArmedColour = makeColour(250, 200, 90);

// UTF-8 marks the bytes after a character's first with the top bits 10: in C3 A9 (é), A9 & C0 is
// 80, a continuation, while C3 & C0 is C0, a first byte.
bool continuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void dropLastCharacter(std::string& s) {
  while (!s.empty() && continuationByte(s.back())) s.pop_back();
  if (!s.empty()) s.pop_back();
}

// The end of the answer that fits in the field, measured a character at a
// time from the end, so that a long paste costs no more than its length.
std::string visibleTail(const Font& font, const std::string& text, double width) {
  std::size_t start = text.size();
  double used = 0;
  while (start > 0) {
    std::size_t from = start - 1;
    while (from > 0 && continuationByte(text[from])) --from;
    used += font.lineWidth(std::string_view(text).substr(from, start - from));
    // A character that would overflow is left out whole, as `start` still points after it.
    if (used > width) break;
    start = from;
  }
  return text.substr(start);
}

}  // namespace

SdlPrompt::SdlPrompt(const FontBank& fonts, TextInputSwitch textInput)
    : fonts_(fonts), textInput_(std::move(textInput)) {}

void SdlPrompt::open(std::string caption, std::string answer, Done done) {
  // A prompt still open is cancelled first, so its callback is told before the fields below are
  // overwritten.
  if (open_) finish(std::nullopt);
  caption_ = std::move(caption);
  answer_ = std::move(answer);
  done_ = std::move(done);
  armed_ = Button::None;
  question_ = false;
  onPage_ = false;
  open_ = true;
}

void SdlPrompt::ask(std::string caption, std::string defaultAnswer, Done done) {
  open(std::move(caption), std::move(defaultAnswer), std::move(done));
#ifdef __EMSCRIPTEN__
  onPage_ = brickfall_page_prompt("ask", caption_.c_str(), answer_.c_str()) != 0;
#endif
  // Only the field drawn here needs the platform's text input; the page's field, if it came up,
  // does without. The switch itself may be empty.
  if (!onPage_ && textInput_) textInput_(true);
}

// Fits yes or no into the text callback: OK finishes with a string, whatever it holds, and so
// means yes; Cancel, or another prompt opening over this one, finishes with nothing and means no.
void SdlPrompt::confirm(std::string question, std::function<void(bool yes)> done) {
  open(std::move(question), "",
       [done = std::move(done)](std::optional<std::string> answer) { done(answer.has_value()); });
  question_ = true;
}

void SdlPrompt::show(std::string caption, std::string text) {
#ifdef __EMSCRIPTEN__
  // Copies are passed, as the base class needs both strings again below if the page has no field.
  open(caption, text, [](std::optional<std::string>) {});
  onPage_ = brickfall_page_prompt("show", caption_.c_str(), answer_.c_str()) != 0;
  if (onPage_) return;
  finish(std::nullopt);
#endif
  Prompt::show(std::move(caption), std::move(text));
}

std::vector<Rect> SdlPrompt::drawnButtons() const {
  if (!open_ || onPage_) return {};
  return {kOk, kCancel};
}

void SdlPrompt::answerFromPage(std::optional<std::string> answer) {
  // An answer counts only while the page's field is up, so a late one cannot close a prompt drawn
  // here.
  if (!open_ || !onPage_) return;
  if (answer && answer->size() > kMaxAnswerBytes) answer->resize(kMaxAnswerBytes);
  finish(std::move(answer));
}

std::optional<std::string> SdlPrompt::takeArrivedCode() {
  std::optional<std::string> code = std::move(arrived_);
  // A moved-from optional still holds a value, so without the reset the next call would hand out a
  // code again.
  arrived_.reset();
  return code;
}

void SdlPrompt::finish(std::optional<std::string> answer) {
  open_ = false;
  // Must come before the flags are cleared: they tell whether the prompt had a drawn field.
  if (textInput_ && !onPage_ && !question_) textInput_(false);
  onPage_ = question_ = false;
  // The prompt is already closed and its callback moved out when the callback runs, so a prompt
  // opened from there keeps its own callback and state.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(std::move(answer));  // may open the next prompt
}

SdlPrompt::Button SdlPrompt::buttonAt(double x, double y) {
  if (kOk.contains(x, y)) return Button::Ok;
  if (kCancel.contains(x, y)) return Button::Cancel;
  return Button::None;
}

void SdlPrompt::edit(const InputState& input) {
  if (input.backspace) dropLastCharacter(answer_);
  const std::string& typed = input.typed;
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t n = 1;  // one whole UTF-8 character at a time
    while (i + n < typed.size() && continuationByte(typed[i + n])) ++n;
    // The cast matters where char is signed: the bytes of é would be negative, below 0x20, and be
    // dropped as control characters.
    const bool control = static_cast<unsigned char>(typed[i]) < 0x20;
    // The limit is checked for whole characters: at 8191 bytes a two-byte one is skipped, while a
    // one-byte one after it still fits.
    if (!control && answer_.size() + n <= kMaxAnswerBytes) answer_.append(typed, i, n);
    i += n;
  }
}

void SdlPrompt::copyToClipboard(const std::string& text) {
#ifdef __EMSCRIPTEN__
  brickfall_copy_to_page_clipboard(text.c_str());
#endif
  SDL_SetClipboardText(text.c_str());
}

void SdlPrompt::offerFile([[maybe_unused]] const std::string& name,
                          [[maybe_unused]] const std::string& bytes) {
#ifdef __EMSCRIPTEN__
  brickfall_offer_page_file(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
#endif
}

void SdlPrompt::handle(InputState& input) {
  if (!open_) return;
  if (!onPage_ && !question_) edit(input);
  Button chosen = Button::None;
  // A button is chosen by a press and a release both on it. The press is looked at first, so a tap
  // that starts and ends within one frame counts too.
  if (input.pressed && !onPage_) armed_ = buttonAt(input.x, input.y);
  if (input.released) {
    if (armed_ != Button::None && buttonAt(input.x, input.y) == armed_) chosen = armed_;
    armed_ = Button::None;
  }
  if (input.enter && !onPage_) chosen = Button::Ok;
  if (input.back && !onPage_) chosen = Button::Cancel;
  // The game sees none of this frame's pointer edges, keys or text.
  input.pressed = input.released = false;
  input.back = input.undo = input.redo = false;
  input.steer = 0;
  input.serve = input.choose = false;
  input.focusLeft = input.focusRight = input.focusUp = input.focusDown = false;
  input.previousLevel = input.nextLevel = false;
  input.enter = input.backspace = false;
  input.typed.clear();
  // Answering comes last, with the input already cleared. The callback may open another prompt;
  // `chosen` is local, so the second test does not cancel that one.
  if (chosen == Button::Ok) finish(answer_);
  if (chosen == Button::Cancel) finish(std::nullopt);
}

void SdlPrompt::draw(Canvas& canvas, long frame) const {
  if (!open_ || onPage_) return;
  // Flat shapes first, then all the text: two batches.
  canvas.fillWindow(kBlack, 0.6);
  fillRoundedRect(canvas, kPanel, 28, kPanelEdge, 1);
  fillRoundedRect(canvas, kPanelInner, 24, kPanelColour, 1);
  if (!question_) fillRoundedRect(canvas, kField, 12, kFieldColour, 1);
  drawButton(canvas, Button::Ok);
  drawButton(canvas, Button::Cancel);
  if (!question_) drawField(canvas, frame);
  if (!fonts_.loaded()) return;
  const Font& font = fonts_.get(FontId::font36);
  double captionWidth = 0;
  for (std::string_view line : splitLines(caption_))
    captionWidth = std::max<double>(captionWidth, font.lineWidth(line));
  // The widest line sets the scale: 700 units are free, so a caption 1000 wide is drawn at 0.7,
  // and one that fits stays at 1. A width of 0 is kept out of the division.
  const double scale = captionWidth > 0 ? std::min(1.0, (kPanel.width() - 80) / captionWidth) : 1;
  canvas.text({FontId::font36,
               caption_,
               (kPanel.left + kPanel.right) / 2,
               kPanel.top + 80,
               HAlign::Center,
               VAlign::Middle,
               0,
               scale,
               {kWhite, kWhite, kWhite, kWhite},
               1});
  for (Button b : {Button::Ok, Button::Cancel}) {
    const Rect& r = b == Button::Ok ? kOk : kCancel;
    canvas.text({FontId::font36,
                 question_ ? (b == Button::Ok ? "yes" : "no") : (b == Button::Ok ? "OK" : "Cancel"),
                 (r.left + r.right) / 2,
                 (r.top + r.bottom) / 2,
                 HAlign::Center,
                 VAlign::Middle,
                 0,
                 1,
                 {kWhite, kWhite, kWhite, kWhite},
                 1});
  }
}

void SdlPrompt::drawButton(Canvas& canvas, Button button) const {
  const Rect& r = button == Button::Ok ? kOk : kCancel;
  int colour = button == Button::Ok ? kOkColour : kCancelColour;
  // Stays lit while the pointer slides off, as a move alone does not change `armed_`.
  if (armed_ == button) colour = kArmedColour;
  fillRoundedRect(canvas, r, 22, colour, 1);
}

void SdlPrompt::drawField(Canvas& canvas, long frame) const {
  if (!fonts_.loaded()) return;
  const Font& font = fonts_.get(FontId::font36);
  const double left = kField.left + kFieldPadding;
  // Of the field's 700 units, 40 are padding and 4 are for the caret, which leaves 656 for text;
  // the caret then stands at about 150 + 656 + 2 = 808 at most, inside the padding's edge at 810.
  const std::string shown = visibleTail(font, answer_, kField.width() - 2 * kFieldPadding - 4);
  const double caretX = left + font.lineWidth(shown) + 2;
  const double middle = (kField.top + kField.bottom) / 2;
  if ((frame / kBlinkFrames) % 2 == 0)
    canvas.line(caretX, middle - 30, caretX, middle + 30, 3, kFieldText, 1);
  canvas.text({FontId::font36,
               shown,
               left,
               middle,
               HAlign::Left,
               VAlign::Middle,
               0,
               1,
               {kFieldText, kFieldText, kFieldText, kFieldText},
               1});
}

}  // namespace bf
