#pragma once

#include <SDL.h>

#include <vector>

namespace bf {

// What SDL's software renderer needs that a GL does not, in one place: the
// canvas's stages ask this value, made once for the renderer, and do not
// ask which renderer it is. (SDL's software renderer draws an upright image
// as a scaled copy of whole texels and a turned one triangle by triangle,
// slowly; it writes only the window's rectangles it is told of; a GL
// filters, clips exactly and draws every frame whole.)
class RasterRules {
 public:
  static RasterRules of(SDL_Renderer* renderer);
  static RasterRules software() { return RasterRules(true); }
  static RasterRules gl() { return RasterRules(false); }

  // A clip rectangle cuts a scaled image exactly (else at a rounded texel:
  // the cached backdrop's parts are then composed apart and copied, and
  // images are drawn whole or not at all inside a rectangle drawn again).
  bool clipsExactly() const { return !software_; }
  // The window keeps its pixels between frames: a frame may draw only the
  // rectangles that changed, and show only those.
  bool drawsInParts() const { return software_; }
  // Mirrored images come from a mirrored copy, small turned or shaded ones
  // from a turned copy (see MirrorCopies, TurnedCopies).
  bool copiesMirrored() const { return software_; }
  bool copiesTurned() const { return software_; }
  // An image less than a texel tall is widened to one (the software
  // renderer draws it as the flat colour of the texel row its middle is in).
  bool widensToATexel() const { return software_; }
  // A glyph's texture coordinates sit a hair inside its cell (see
  // GatherStage::text).
  bool nudgesGlyphs() const { return software_; }
  // Two shapes that touch may both write the pixels along their shared
  // edge (SDL's software renderer rounds a turned shape's edges outward);
  // a GL fills each pixel whose centre one covers, never both.
  bool touchingShapesShareAPixel() const { return software_; }
  // Opaque flat rectangles are filled directly, not blended as triangles.
  bool fillsFlatRects() const { return software_; }
  // The corners of a batch's quads, in output pixels, made ready for the
  // raster: upright ones snapped to whole pixels, or kept off pixel middles.
  void placeCorners(std::vector<SDL_Vertex>& corners) const;

 private:
  explicit RasterRules(bool software) : software_(software) {}
  bool software_;
};

// SDL's software renderer draws an upright rectangle from its corners cut to
// whole pixels, where a GL fills the pixels whose centres it covers: an edge
// half a pixel further is a pixel further on one and not the other. Snapped
// here to the pixels a GL would fill, upright quads (four corners each, in
// output pixels, clockwise from the top-left) look the same on both, and a
// texture drawn at its own size is copied texel for texel, not scaled.
// Turned quads are left as they are.
void snapUprightQuads(std::vector<SDL_Vertex>& corners);

// A GL fills the pixels whose centres a shape covers, and one whose centre
// lies exactly on an edge by a rule that sees the window and a texture drawn
// into (the cached backdrop) upside down from each other: the row under an
// image ending at a pixel's middle would be filled in one and not the other.
// Moved a hair up and to the left off pixel centres, such edges leave those
// pixels out in both, as SDL's software renderer does.
void keepOffPixelCentres(std::vector<SDL_Vertex>& corners);

// Whether `renderer` is SDL's software one, which needs the snapping.
bool isSoftwareRenderer(SDL_Renderer* renderer);
// The pixel format textures are best kept in for `renderer`: on SDL's
// software renderer, one whose colours lie as the window's do (copied and
// blended without reordering them, through its faster paths), else RGBA
// bytes as the images are decoded. `opaque` asks for one without alpha
// where the window has none (a copy of it is then a plain copy of memory).
Uint32 texturePixelFormat(SDL_Renderer* renderer, bool opaque = false);

}  // namespace bf
