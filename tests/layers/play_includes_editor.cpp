// A play source that reaches up into the editor: the include check refuses it.
#include "editor/editor_control.hpp"
#include "play/ball.hpp"
