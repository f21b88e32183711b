#pragma once

#include <vector>

#include "engine/rect.hpp"

namespace bf {

class Screen;

// The buttons a finger can hit on the screen as it stands: every target its
// visible, running entities draw (Entity::tapTargets), less those under a
// modal entity (one that covers what is drawn beneath it, as a prompt does).
std::vector<Rect> tapTargets(const Screen& screen);

// How far apart two boxes are: the wider of the gaps across and down (0
// where they overlap or touch on both).
double gapBetween(const Rect& a, const Rect& b);

}  // namespace bf
