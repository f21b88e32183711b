#pragma once

#include <string>

#include "shell/score.hpp"

namespace bf {

// A number as the player sees it: whole numbers without decimals, others
// with two.
std::string numberText(double value);
// A score padded on the left with zeros to 8 digits (longer ones whole).
std::string scoreText(Score value);

}  // namespace bf
