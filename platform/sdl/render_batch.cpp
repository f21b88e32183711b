/*
 * Gathers quads in draw order and draws them at submit, one SDL call per run. Only the latest run
 * can grow, so textures A, B, A make three runs and later quads still cover earlier ones.
 * Submitting empties the batch.
 */
#include "platform/sdl/render_batch.hpp"

#include "platform/sdl/letterbox.hpp"

namespace bf {

void RenderBatch::clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void RenderBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend,
                          const std::array<SDL_Vertex, 4>& corners) {
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend) {
    Run run;
    run.texture = texture;
    run.blend = blend;
    run.firstVertex = static_cast<int>(vertices_.size());
    run.firstIndex = static_cast<int>(indices_.size());
    runs_.push_back(run);
  }
  Run& run = runs_.back();
  // Indices count from the run's own first vertex, which is where submit points SDL: the second
  // quad of a run gets 4, 5, 6, 4, 6, 7.
  const int base = run.vertexCount;
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  run.vertexCount += 4;
  run.indexCount += 6;
}

int RenderBatch::submit(SDL_Renderer* renderer, const Letterbox& box) {
  const float scale = static_cast<float>(box.scale);
  const float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
  // Scaled in place, so the vertices must be cleared after drawing: kept ones would be scaled
  // again at the next submit.
  for (SDL_Vertex& v : vertices_) {
    v.position.x = left + v.position.x * scale;
    v.position.y = top + v.position.y * scale;
  }
  int calls = 0;
  for (const Run& run : runs_) {
    if (run.texture != nullptr)
      SDL_SetTextureBlendMode(run.texture, run.blend);
    else
      SDL_SetRenderDrawBlendMode(renderer, run.blend);
    SDL_RenderGeometry(renderer, run.texture, &vertices_[run.firstVertex], run.vertexCount,
                       &indices_[run.firstIndex], run.indexCount);
    ++calls;
  }
  clear();
  return calls;
}

}  // namespace bf
