#include "shell/pasted_code.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace bf {

namespace {

// One UTF-8 character of `text` at `at`, moving `at` past it; a byte that
// starts no whole character stands for itself.
std::uint32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || at + extra >= text.size()) return byte(at++);
  std::uint32_t c = lead & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return byte(at++);
    c = c << 6 | (byte(at + k) & 0x3Fu);
  }
  at += extra + 1;
  return c;
}

bool isQuote(std::uint32_t c) {
  switch (c) {
    case '"':
    case '\'':
    case '`':
    case 0x2018:  // ‘ ’ ‚
    case 0x2019:
    case 0x201A:
    case 0x201C:  // “ ” „
    case 0x201D:
    case 0x201E:
    case 0x00AB:  // « »
    case 0x00BB:
    case 0x300C:  // 「 」
    case 0x300D:
      return true;
    default:
      return false;
  }
}

bool isSpace(std::uint32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0x00A0 ||
         c == 0x3000 || c == 0x200B || c == 0xFEFF;
}

// The text as characters, full-width forms folded to their plain letters.
std::u32string characters(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    std::uint32_t c = nextCharacter(text, at);
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
    out.push_back(c);
  }
  return out;
}

void trim(std::u32string& s) {
  while (!s.empty() && isSpace(s.front())) s.erase(s.begin());
  while (!s.empty() && isSpace(s.back())) s.pop_back();
}

// "Share code:", "Replay code -", "code:" in front of the code.
void dropLabel(std::u32string& s) {
  const auto colon = std::find_if(s.begin(), s.end(), [](char32_t c) { return c == ':'; });
  if (colon == s.end()) return;
  std::string label;
  for (auto it = s.begin(); it != colon; ++it)
    label += *it < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(*it))) : '?';
  while (!label.empty() && label.back() == ' ') label.pop_back();
  if (label.size() >= 4 && label.compare(label.size() - 4, 4, "code") == 0 &&
      label.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") == std::string::npos)
    s.erase(s.begin(), colon + 1);
}

}  // namespace

std::string cleanPastedCode(std::string_view text) {
  std::u32string s = characters(text);
  trim(s);
  dropLabel(s);
  trim(s);
  while (s.size() >= 2 && isQuote(s.front()) && isQuote(s.back())) {
    s = s.substr(1, s.size() - 2);
    trim(s);
  }
  std::string out;
  for (char32_t c : s) {
    if (isSpace(c)) continue;
    out += c < 0x80 ? static_cast<char>(c) : '?';  // no code holds one: it stays wrong
  }
  // The code's kind: "bf-" and "BF-" alike.
  const std::size_t dash = out.find('-');
  if (dash != std::string::npos && dash <= 3)
    for (std::size_t i = 0; i < dash; ++i)
      out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
  return out;
}

}  // namespace bf
