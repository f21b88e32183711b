/*
 * Maps each effect to its text code, with an empty string for a brick without one.
 */
#include "brick.hpp"

namespace bf::levels {

std::string_view effectCode(Effect effect) {
  switch (effect) {
    case Effect::kLeftRight:
      return "LR";
    case Effect::kUpDown:
      return "UD";
    case Effect::kHidden:
      return "HIDE";
    case Effect::kNone:
      break;
  }
  return "";
}

}  // namespace bf::levels
