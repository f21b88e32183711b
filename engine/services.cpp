/*
 * Builds the shared helpers of Storage and Prompt on the calls their backends supply, read() and
 * ask().
 */
#include "engine/services.hpp"

namespace bf {

std::optional<std::string> Storage::readAll(const std::string& name, std::size_t maxBytes) const {
  FileRead file = read(name, maxBytes);
  if (!file.ok()) return std::nullopt;
  return std::move(file.text);
}

// `maxBytes` bounds the whole file, not the line. "ab\r\ncd" gives "ab"; a text opening with a
// line break gives an empty string, not nothing.
std::optional<std::string> Storage::readFirstLine(const std::string& name,
                                                  std::size_t maxBytes) const {
  auto text = readAll(name, maxBytes);
  if (!text) return std::nullopt;
  const auto end = text->find_first_of("\r\n");
  if (end != std::string::npos) text->resize(end);
  return text;
}

// Cancelling counts as no, a blank answer as yes. In "  No" the first non-space is the N at index
// 2, so `done` gets false.
void Prompt::confirm(std::string question, std::function<void(bool yes)> done) {
  ask(std::move(question), "yes", [done = std::move(done)](std::optional<std::string> answer) {
    if (!answer) return done(false);
    const auto first = answer->find_first_not_of(' ');
    done(first == std::string::npos || ((*answer)[first] != 'n' && (*answer)[first] != 'N'));
  });
}

void Prompt::show(std::string caption, std::string text) {
  ask(std::move(caption), std::move(text), [](std::optional<std::string>) {});
}

}  // namespace bf
