#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace bf {

struct Letterbox;

// A frame's triangles, grouped into runs that share a texture and a blend
// mode. Each run is one SDL_RenderGeometry call: a text of twenty letters is
// one call, not twenty.
class RenderBatch {
 public:
  void clear();
  // Corners in logical units, texture coordinates 0..1, clockwise from the
  // top-left; `texture` may be null for flat colour.
  void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<SDL_Vertex, 4>& corners);
  // Draws the runs through the letterbox; returns how many calls that took.
  int submit(SDL_Renderer* renderer, const Letterbox& box);

  int runs() const { return static_cast<int>(runs_.size()); }

 private:
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
};

}  // namespace bf
