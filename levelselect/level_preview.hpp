#pragma once

#include <vector>

#include "engine/rect.hpp"
#include "shell/level_format.hpp"

namespace bf {

class Canvas;

// A small picture of a layout: the bricks' area of the play field drawn into
// `into` (same shape), each brick a flat block in its own colour; the
// unbreakable ones grey, portals violet, hidden ones faint. Bricks outside
// the area are left out.
void drawLevelPreview(Canvas& canvas, const std::vector<BrickRecord>& bricks, const Rect& into);

// The bricks' area of the play field, which the preview shows.
constexpr Rect kPreviewedArea{80, 246, 880, 1246};

}  // namespace bf
