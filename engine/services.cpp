/*
 * Builds the optional-returning reads on top of the virtual read(), so a missing file and an
 * unreadable one both come back as nullopt.
 */
#include "engine/services.hpp"

namespace bf {

std::optional<std::string> Storage::readAll(const std::string& name, std::size_t maxBytes) const {
  FileRead file = read(name, maxBytes);
  if (!file.ok()) return std::nullopt;
  return std::move(file.text);
}

std::optional<std::string> Storage::readFirstLine(const std::string& name,
                                                  std::size_t maxBytes) const {
  auto text = readAll(name, maxBytes);
  if (!text) return std::nullopt;
  // Stops at whichever of CR or LF comes first, so CRLF text leaves no stray CR.
  const auto end = text->find_first_of("\r\n");
  if (end != std::string::npos) text->resize(end);
  return text;
}

}  // namespace bf
