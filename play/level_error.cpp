/*
 * Shows why a level could not be loaded and leaves once a press and its release have both arrived.
 * The message has its '#' characters replaced before it is wrapped by measured width, so the only
 * breaks left are those wrapping adds.
 */
#include "play/level_error.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/font.hpp"
#include "engine/runtime.hpp"
#include "play/level.hpp"
#include "shell/screens.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kCentreX = 480;
constexpr double kTextWidth = 760;

// Breaks the message into lines that fit the screen, at spaces, with '#'
// between them as the canvas expects.
std::string wrapped(std::string_view text, const Font& font) {
  std::string out, line;
  std::size_t start = 0;
  // Running up to and including size() lets the last word through; its end is size(), so start
  // then passes it and the loop stops. Empty text makes one pass and gives an empty string.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A word wider than the limit still gets a line to itself, as an empty line accepts it
    // unmeasured.
    if (!line.empty() && font.lineWidth(longer) > kTextWidth) {
      out += line + "#";
      longer = std::string(word);
    }
    line = std::move(longer);
    start = end + 1;
  }
  return out + line;
}

}  // namespace

void LevelError::onCreate() {
  depth = -20000;
}

void LevelError::onPointerReleased() {
  if (pressed_) rt().gotoScreen(screenAfterLevel(gs()));
}

void LevelError::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  canvas.fillWindow(kBlack, 0.7);
  DrawState& s = canvas.state();
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.alpha = 1;
  s.font = FontId::font36;
  draw_text_outline_grad(canvas, kCentreX, 560, 2, kYellow, kOrange, "This level cannot be played");
  s.font = FontId::font24;
  s.colour = kWhite;
  // '#' breaks lines on the canvas, so a file name holding one shows as a space.
  std::string text = message;
  for (char& c : text)
    if (c == '#') c = ' ';
  draw_text_outline(canvas, kCentreX, 760, 2, wrapped(text, view.fonts().get(FontId::font24)));
  draw_text_outline(canvas, kCentreX, 1000, 2, "Tap to return to the title");
  // The draw state belongs to the canvas and outlasts this call.
  s.halign = HAlign::Left;
}

void LevelError::describe(Fields& out) const {
  out.text("message", message);
}

}  // namespace bf
