#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.hpp"

namespace bf {

// Sprite strips can be wider than the graphics card's largest texture: they
// are cut into pieces of whole frames, so no frame straddles two textures.
// Returns the width of every piece but the last.
int stripPieceWidth(int imageWidth, int frames, int maxTextureWidth);

// Images are shrunk or enlarged to the size they are drawn at and made ready
// ahead, but in the browser, whose page has no room for the code.
#ifdef __EMSCRIPTEN__
constexpr bool kShrinkImages = false;
#else
constexpr bool kShrinkImages = true;
#endif

struct RowSpan {
  int top = 0, bottom = 0;
};

// The rows of columns [x0, x0 + width) of an image worth a texture: all but
// the runs of fully transparent rows at the top and bottom, less a margin
// (`margin` rows) that keeps linear filtering at the cut exactly as it was.
// Columns with little to cut keep all their rows.
RowSpan rowsWorthKeeping(const Image& image, int x0, int width, int margin = 2);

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
// The rows `rows` of the image enlarged to width x height (no smaller),
// each new texel filtered from the four old ones nearest its centre, as a
// GL's linear filtering would draw the image stretched, so that it is
// copied a texel a pixel rather than stretched every time it is drawn.
Image enlarged(const Image& image, RowSpan rows, int width, int height);
// Shrunk or enlarged, whichever width x height asks for.
Image resized(const Image& image, RowSpan rows, int width, int height);

// A rectangle of texels: columns x .. x + width, rows y .. y + height.
struct TexelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// A large rectangle of fully opaque texels about the image's middle (a
// panel or a button within its rounded, shaded edges), `margin` texels in
// from where the opaque texels end; empty where the middle is not opaque.
TexelBox opaqueMiddle(const Image& image, int margin);

// Whether every texel of the rows is fully opaque.
bool rowsOpaque(const Image& image, RowSpan rows);
// The first of the rows that are fully opaque down to the bottom of `rows`.
int opaqueFromRow(const Image& image, RowSpan rows);

// Column by column of a layer as drawn, in rows of its image: where the
// first texel that is not fully transparent is, and from where down to the
// image's bottom every texel is fully opaque (the image's height: nowhere).
// Each errs by a few rows of the drawn layer towards showing more.
struct LayerColumns {
  std::vector<int> top, opaqueFrom;
};

// One texture of a sprite made ready: its texels, and where it sits in its
// image, in image texels (columns x0 .. x0 + width, rows y0 .. y0 + height
// of an image `imageHeight` tall).
struct PreparedPiece {
  Image texels;
  int x0 = 0, width = 1, y0 = 0, height = 1, imageHeight = 1;
  bool opaque = false;  // every texel fully opaque
  int opaqueFrom = 1;   // the rows from here down are fully opaque
  // Of an image of one frame, in its texels: where it is opaque throughout
  // however it is filtered (see opaqueMiddle).
  TexelBox opaqueBox;
  // A strip shrunk frame by frame: each frame `frameWidth` image texels
  // wide is `frameTexels` texels of the texture, with its edge columns
  // repeated once either side, so that filtering never reaches into the
  // next frame. Zero: the texture spans the piece evenly.
  int frameWidth = 0, frameTexels = 0;
  LayerColumns columns;  // a background layer's, one for each texel column
};

// A background layer's image as it is drawn at `pixelsPerTexel`: shrunk or
// enlarged, its empty rows left out, with what is known of its opacity.
PreparedPiece layerAsDrawn(const Image& image, double pixelsPerTexel);
// The same from a palette's image, made RGBA a row at a time as it is read.
PreparedPiece layerAsDrawn(const IndexedImage& image, double pixelsPerTexel);

// A sprite strip of `frames` frames as textures no wider than
// `maxTextureWidth`, for drawing at `pixelsPerTexel`: its empty rows left
// out, its edges bled, and where that is not one, each frame shrunk or
// enlarged on its own to the size it is drawn at (see kShrinkImages).
std::vector<PreparedPiece> prepareStrip(const Image& image, int frames, int maxTextureWidth,
                                        double pixelsPerTexel);

// A font's glyphs as drawn at `pixelsPerTexel` (below one): each glyph's
// box of the coverage atlas (`atlasWidth` wide) shrunk on its own and packed
// anew, clear texels between them so that filtering never reaches a
// neighbour, as white RGBA texels with the coverage as alpha. `to[i]` is
// where `from[i]` went.
struct PackedGlyphs {
  Image texels;
  std::vector<TexelBox> to;
};
PackedGlyphs shrinkGlyphs(const std::vector<std::uint8_t>& coverage, int atlasWidth,
                          const std::vector<TexelBox>& from, double pixelsPerTexel);

// A font's coverage atlas as white RGBA texels with the coverage as alpha.
std::vector<std::uint8_t> whiteWithCoverage(const std::vector<std::uint8_t>& coverage);

}  // namespace bf
