#pragma once

#include "colour.hpp"

// The colours the game's interface shares, so panels, buttons and the HUD
// read as one set.
namespace art::palette {

constexpr Rgba kInk = hex(0x13142e);  // dark rims round every piece
constexpr Rgba kShadow = hex(0x000000, 0.45f);
constexpr Rgba kPanelTop = hex(0x3d4db8);
constexpr Rgba kPanelBottom = hex(0x1f2368);
constexpr Rgba kGoldLight = hex(0xfff0a0);
constexpr Rgba kGold = hex(0xf6b82c);
constexpr Rgba kGoldDark = hex(0xa0560a);
constexpr Rgba kSteelLight = hex(0x9aa9d4);
constexpr Rgba kSteel = hex(0x4a5686);
constexpr Rgba kSteelDark = hex(0x1b2142);
constexpr Rgba kNeon = hex(0x3fd8ff);
constexpr Rgba kBlueLight = hex(0x7cc4ff);
constexpr Rgba kBlue = hex(0x2f74e6);
constexpr Rgba kBlueDark = hex(0x1a3f9e);
constexpr Rgba kGreenLight = hex(0xb4f56a);
constexpr Rgba kGreen = hex(0x3cbf3a);
constexpr Rgba kGreenDark = hex(0x1d7a24);
constexpr Rgba kRedLight = hex(0xff9a80);
constexpr Rgba kRed = hex(0xea3a2a);
constexpr Rgba kRedDark = hex(0x9a1414);
constexpr Rgba kRibbonLight = hex(0xff8ad0);
constexpr Rgba kRibbon = hex(0xe83a8c);
constexpr Rgba kRibbonDark = hex(0x8e1456);

}  // namespace art::palette
