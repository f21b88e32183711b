#include "play/maingame_screen.hpp"

#include "engine/screen.hpp"

namespace bf {

void layoutMainGame(Screen& /*screen*/) {}

}  // namespace bf
