#pragma once

#include "engine/colour.hpp"
#include "shell/level_format.hpp"

namespace bf {

// The palette's tools, by cell index: 0..3 paint a brick of that type, the
// eraser takes bricks away, the others change a pressed brick's colour or
// effect.
constexpr int kToolCount = 14;
constexpr int kPaintTools = 4;  // tools 0..3
constexpr int kToolDarken = 4;
constexpr int kToolSideways = 5;
constexpr int kToolUpDown = 6;
constexpr int kToolHidden = 7;
constexpr int kToolLighten = 8;
constexpr int kToolRedToGreen = 9;
constexpr int kToolGreenToRed = 10;
constexpr int kToolGreenToBlue = 11;
constexpr int kToolBlueToGreen = 12;
constexpr int kToolEraser = 13;

inline bool paintsBricks(int tool) {
  return tool >= 0 && tool < kPaintTools;
}

// The tool's name as the palette shows it when the cell is chosen.
const char* toolName(int tool);

// What a press with `tool` does to a brick: shifts its colour channels (each
// kept within 0..255 on its own) or switches an effect on or off. The paint
// tools change nothing.
void applyTool(int tool, Colour& col, BrickEffect& effect);

}  // namespace bf
