#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/render/fill_meter.hpp"
#include "platform/sdl/render/geometry.hpp"

namespace bf {

class Sprite;

// One background layer of the frame.
struct LayerDraw {
  const Sprite* sprite;
  long offset;            // whole output pixels
  const void* drawnFrom;  // the texture it is drawn from, made anew as it is shrunk
  bool sameImage(const LayerDraw& o) const {
    return sprite == o.sprite && drawnFrom == o.drawnFrom;
  }
  bool operator==(const LayerDraw& o) const { return sameImage(o) && offset == o.offset; }
};

// One quad of a frame as the canvas gathers it, before the frame decides
// where it is drawn: into the cached backdrop, straight to the window, or
// both.
struct FrameQuad {
  enum class Place { Live, Still, StillAndLive };
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  bool clipped = true;
  bool opaque = false;  // hides whatever is under it
  // It draws its colour (the corners' alike) throughout, only its opacity
  // varying: a flat colour, a glyph.
  bool oneColour = false;
  // Cut at a clip rectangle, it draws the same pixels inside it: it has no
  // texture, is turned, or is a texture copied unscaled. (SDL's software
  // renderer draws an upright texture as a scaled copy of whole texels,
  // which a clip rectangle cuts at a rounded texel.)
  bool cutsExactly = true;
  std::array<SDL_Vertex, 4> corners{};  // logical units
  VertexBounds bounds{};
  SDL_Rect cover{0, 0, 0, 0};  // whole output pixels it hides, if worth cutting around
  std::uint64_t key = 0;       // of what sameAs compares (see keyed)
  Place place = Place::Live;

  // The same picture in the same place: texture, blend, clipping and
  // corners (positions, colours, texture coordinates) alike.
  bool sameAs(const FrameQuad& o) const;
  // Its key made from what sameAs compares, once the quad is filled in.
  void keyed();
  bool live() const { return place != Place::Still; }
  // Drawn in either order over the same pixels, the two give the same
  // picture: both added (light adds up in any order), or both blended in
  // the same colour, each pixel then that colour over what was there by
  // what lets through neither.
  bool commutesWith(const FrameQuad& o) const;
  bool still() const { return place != Place::Live; }
  // The output pixels it writes inside the play area (if clipped) or the
  // window, and inside `within` if given: for the fill meter.
  double areaIn(const Letterbox& box, const SDL_Rect* within) const;
};

// What one frame draws, handed on from stage to stage: gathered from the
// canvas calls (the letterbox, the layers, the quads in order), then
// filled in by the stages that follow (what the backdrop holds, what
// differs from the frame shown) and, as it is drawn, its cost.
struct FrameDrawing {
  // Gathered.
  Letterbox box;
  std::vector<LayerDraw> layers;  // farthest back first
  std::vector<FrameQuad> quads;   // in drawing order

  // Composed: whether the window shows the cached backdrop, the parts of it
  // new this frame (composed again, or drawn straight), and where large
  // opaque live quads hide it (output pixels; it is left out there).
  bool overCache = false;
  std::vector<SDL_Rect> recomposed;
  std::vector<SDL_Rect> covers;
  // Where the cache is not brought up to date, the rows where layers moved
  // being drawn straight to the window in its place (none: h is 0).
  SDL_Rect straight{0, 0, 0, 0};

  // Changes: the frame is drawn whole, only in the `drawnAgain` rectangles
  // (output pixels), or not at all, showing nothing new.
  enum class Redraw { Whole, Parts, Nothing };
  Redraw redraw = Redraw::Whole;
  std::vector<SDL_Rect> drawnAgain;

  // Its cost: render calls, and pixels written when metered.
  int submissions = 0;
  bool meterFill = false;
  FillCount fill;

  // A new frame in `box`, keeping the storage of the last.
  void begin(const Letterbox& frameBox);
};

}  // namespace bf
