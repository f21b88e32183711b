#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

// A frame's triangles, grouped into runs that share a texture and a blend
// mode. Each run is one SDL_RenderGeometry call: a text of twenty letters is
// one call, not twenty. A quad may also join an earlier run of its texture
// and blend when nothing drawn since then overlaps it: the picture is the
// same, as only overlapping shapes show their order, and the bricks between
// their cracks, or texts between other parts of the display, take one call.
class RenderBatch {
 public:
  void clear();
  // Corners in logical units, texture coordinates 0..1, clockwise from the
  // top-left; `texture` may be null for flat colour. A quad that is not
  // `clipped` may reach beyond the play area into the window's margins.
  // A quad not `cut` is drawn whole, even where the frame is drawn only
  // inside a rectangle (see submit), and so is the rest of its run.
  void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<SDL_Vertex, 4>& corners,
               bool clipped = true, bool cut = true);
  // Draws the runs through the letterbox, those cut inside `within` (in
  // output pixels) if given; returns how many calls that took.
  int submit(SDL_Renderer* renderer, const Letterbox& box, const RasterRules& rules,
             const SDL_Rect* within = nullptr);

  int runs() const { return static_cast<int>(used_); }
  // Whether the n-th quad added since the last clear is drawn cut.
  bool drawnCut(std::size_t n) const { return runs_[runOf_[n]].cut; }

 private:
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = true;
    bool cut = true;
    VertexBounds bounds{};
    std::vector<SDL_Vertex> vertices;  // four a quad
    std::vector<VertexBounds> quads;
  };

  // The run this quad may join, or null.
  Run* joinable(SDL_Texture* texture, SDL_BlendMode blend, bool clipped, const VertexBounds& quad);
  static bool covers(const Run& run, const VertexBounds& quad);

  // Runs are kept from frame to frame with their storage, so that a frame
  // in the steady state allocates nothing; the first used_ are this frame's.
  std::vector<Run> runs_;
  std::size_t used_ = 0;
  std::vector<std::uint32_t> runOf_;  // of each quad added
  std::vector<int> indices_;          // 0 1 2 0 2 3, then the same 4 further on, ...
};

}  // namespace bf
