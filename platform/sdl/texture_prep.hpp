#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.hpp"

namespace bf {

// Sprite strips can be wider than the graphics card's largest texture: they
// are cut into pieces of whole frames, so no frame straddles two textures.
// Returns the width of every piece but the last.
int stripPieceWidth(int imageWidth, int frames, int maxTextureWidth);

// Columns [x0, x0 + width) of `image`, with every fully transparent texel
// given the colour of its visible neighbours. Linear filtering blends a
// sprite's edge with the texels beside it; those now have the edge's colour
// rather than black, so edges keep no dark fringe.
Image bleedEdges(const Image& image, int x0, int width);

// A font's coverage atlas as white RGBA texels with the coverage as alpha.
std::vector<std::uint8_t> whiteWithCoverage(const std::vector<std::uint8_t>& coverage);

}  // namespace bf
