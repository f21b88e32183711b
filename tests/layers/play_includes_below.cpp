// A play source that includes only what play may use.
#include <vector>

#include "engine/screen.hpp"
#include "play/ball.hpp"
#include "shell/game_state.hpp"
#include "ui/note.hpp"
