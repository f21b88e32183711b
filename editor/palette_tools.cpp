/*
 * Names each palette tool and carries out what a press with it does to one brick. A tool is looked
 * for first among the effects, then in the table of colour shifts; one found in neither, such as a
 * paint tool or the eraser, leaves the brick as it was. Nothing is kept between calls: the result
 * goes back through the caller's colour and effect.
 */
#include "editor/palette_tools.hpp"

#include <algorithm>
#include <optional>

#include "engine/colour.hpp"

namespace bf {

namespace {

constexpr int kStep = 25;

struct ColourShift {
  int tool, red, green, blue;
};

constexpr ColourShift kColourShifts[] = {
    {kToolDarken, -kStep, -kStep, -kStep}, {kToolLighten, kStep, kStep, kStep},
    {kToolRedToGreen, -kStep, kStep, 0},   {kToolGreenToRed, kStep, -kStep, 0},
    {kToolGreenToBlue, 0, -kStep, kStep},  {kToolBlueToGreen, 0, kStep, -kStep},
};

std::optional<BrickEffect> effectOf(int tool) {
  switch (tool) {
    case kToolSideways:
      return BrickEffect::LeftRight;
    case kToolUpDown:
      return BrickEffect::UpDown;
    case kToolHidden:
      return BrickEffect::Hidden;
    default:
      return std::nullopt;
  }
}

int channel(int value) {
  return std::clamp(value, 0, 255);
}

// Indexed by tool number, so the order must follow the kTool constants.
constexpr const char* kToolNames[kToolCount] = {
    "single-hit brick",  "double-hit brick", "unbreakable brick",
    "portal brick",      "darker",           "moves side to side",
    "moves up and down", "hidden",           "lighter",
    "red to green",      "green to red",     "green to blue",
    "blue to green",     "eraser",
};

}  // namespace

const char* toolName(int tool) {
  return tool >= 0 && tool < kToolCount ? kToolNames[tool] : "";
}

void applyTool(int tool, Colour& col, BrickEffect& effect) {
  if (const auto mark = effectOf(tool)) {
    // One tool for each effect: it sets the effect on a plain brick and
    // takes any effect off a brick that has one.
    effect = effect == BrickEffect::None ? *mark : BrickEffect::None;
    return;
  }
  for (const ColourShift& s : kColourShifts) {
    if (s.tool != tool) continue;
    // Clamped before packing, since makeColour only adds and an overflow would spill into the next
    // channel. Red 240 lightened stops at 255, and darkening it then gives 230.
    col = Colour(makeColour(channel(col.red() + s.red), channel(col.green() + s.green),
                            channel(col.blue() + s.blue)));
    return;
  }
}

}  // namespace bf
