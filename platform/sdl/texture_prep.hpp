#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.hpp"

namespace bf {

// Sprite strips can be wider than the graphics card's largest texture: they
// are cut into pieces of whole frames, so no frame straddles two textures.
// Returns the width of every piece but the last.
int stripPieceWidth(int imageWidth, int frames, int maxTextureWidth);

struct RowSpan {
  int top = 0, bottom = 0;
};

// The rows of columns [x0, x0 + width) of an image worth a texture: all but
// the runs of fully transparent rows at the top and bottom, less a margin
// that keeps linear filtering at the cut exactly as it was. Columns with
// little to cut keep all their rows.
RowSpan rowsWorthKeeping(const Image& image, int x0, int width);

// Those columns and rows of `image`, with every fully transparent texel
// given the colour of its visible neighbours. Linear filtering blends a
// sprite's edge with the texels beside it; those now have the edge's colour
// rather than black, so edges keep no dark fringe.
Image bleedEdges(const Image& image, int x0, int width, RowSpan rows);

// The rows `rows` of the image shrunk to width x height (no larger), each
// new texel the average of the old ones under it, weighted by how much of
// each it covers and, for its colour, by their alpha. Drawn one texel a
// pixel, it shows what filtering the whole image would, without filtering
// every frame; it is made a row at a time, with little memory beside it.
Image shrunk(const Image& image, RowSpan rows, int width, int height);

// Whether every texel of the rows is fully opaque.
bool rowsOpaque(const Image& image, RowSpan rows);
// The first of the rows that are fully opaque down to the bottom of `rows`.
int opaqueFromRow(const Image& image, RowSpan rows);

// A background layer's image as it is drawn at `pixelsPerTexel` (below
// one): shrunk, its empty rows left out, with what is known of its opacity.
struct ShrunkLayer {
  Image small;
  int imageWidth = 0, imageHeight = 0;
  RowSpan rows;
  bool opaque = false;
  int opaqueFrom = 0;
};
ShrunkLayer shrinkLayer(const Image& image, double pixelsPerTexel);

// A font's coverage atlas as white RGBA texels with the coverage as alpha.
std::vector<std::uint8_t> whiteWithCoverage(const std::vector<std::uint8_t>& coverage);

}  // namespace bf
