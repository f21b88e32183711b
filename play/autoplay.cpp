#include "play/autoplay.hpp"

#include "engine/input.hpp"
#include "engine/runtime.hpp"

namespace bf {

void autoplay(Runtime& /*runtime*/, InputState& /*input*/) {}

}  // namespace bf
