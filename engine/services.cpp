#include "engine/services.hpp"

namespace bf {

std::optional<std::string> Storage::readFirstLine(const std::string& name) const {
  auto text = readAll(name);
  if (!text) return std::nullopt;
  const auto end = text->find_first_of("\r\n");
  if (end != std::string::npos) text->resize(end);
  return text;
}

}  // namespace bf
