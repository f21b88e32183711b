/*
 * Turns numbers and scores into display text; short scores get leading zeros, so 1250 becomes
 * 00001250, while nine digits stay as they are.
 */
#include "ui/number_text.hpp"

#include <cmath>
#include <cstdio>

namespace bf {

std::string numberText(double value) {
  char buf[64];
  if (value == std::floor(value))
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

std::string scoreText(Score value) {
  std::string digits = std::to_string(value);
  if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
  return digits;
}

}  // namespace bf
