#include "editor/editor_screen.hpp"

#include "engine/screen.hpp"

namespace bf {

void layoutEditor(Screen& /*screen*/) {}

}  // namespace bf
