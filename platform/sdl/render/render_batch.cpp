#include "platform/sdl/render/render_batch.hpp"

#include <algorithm>

#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

namespace {

// How far back a quad looks for a run to join, and how many of the shapes
// of a run in between it compares itself with, before it starts a run of
// its own: enough for the play screen, little work per quad.
constexpr std::size_t kLookBack = 6;
constexpr std::size_t kMostShapesCompared = 64;

bool opaqueUprightRect(const SDL_Vertex* c) {
  if (c[0].position.y != c[1].position.y || c[0].position.x != c[3].position.x ||
      c[1].position.x != c[2].position.x || c[2].position.y != c[3].position.y)
    return false;
  for (int i = 0; i < 4; ++i)
    if (c[i].color.r != c[0].color.r || c[i].color.g != c[0].color.g ||
        c[i].color.b != c[0].color.b || c[i].color.a != 255)
      return false;
  return true;
}

// Flat colour on SDL's software renderer: its triangles would blend an
// opaque rectangle pixel by pixel, where a plain fill writes the same. (The
// renderer takes a run's quads one by one either way: the run counts as one
// submission still.)
void submitFlat(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices,
                const std::vector<int>& indices, SDL_BlendMode blend) {
  for (std::size_t k = 0; k + 4 <= vertices.size(); k += 4) {
    const SDL_Vertex* c = &vertices[k];
    if (blend == SDL_BLENDMODE_BLEND && opaqueUprightRect(c)) {
      const float left = std::min(c[0].position.x, c[1].position.x);
      const float top = std::min(c[0].position.y, c[3].position.y);
      const SDL_FRect rect{left, top, std::max(c[0].position.x, c[1].position.x) - left,
                           std::max(c[0].position.y, c[3].position.y) - top};
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c[0].color.r, c[0].color.g, c[0].color.b, 255);
      SDL_RenderFillRectF(renderer, &rect);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_RenderGeometry(renderer, nullptr, c, 4, indices.data(), 6);
    }
  }
}

}  // namespace

void RenderBatch::clear() {
  for (std::size_t i = 0; i < used_; ++i) {
    runs_[i].vertices.clear();
    runs_[i].quads.clear();
  }
  used_ = 0;
  runOf_.clear();
}

// Whether something of `run` lies under the quad. A long run is not looked
// through: it counts as covering.
bool RenderBatch::covers(const Run& run, const VertexBounds& quad) {
  if (!run.bounds.overlaps(quad)) return false;
  if (run.quads.size() > kMostShapesCompared) return true;
  return std::any_of(run.quads.begin(), run.quads.end(),
                     [&](const VertexBounds& b) { return b.overlaps(quad); });
}

RenderBatch::Run* RenderBatch::joinable(SDL_Texture* texture, SDL_BlendMode blend, bool clipped,
                                        const VertexBounds& quad) {
  for (std::size_t back = 0; back < kLookBack && back < used_; ++back) {
    Run& run = runs_[used_ - 1 - back];
    if (run.texture == texture && run.blend == blend && run.clipped == clipped) return &run;
    if (covers(run, quad)) return nullptr;
  }
  return nullptr;
}

void RenderBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend,
                          const std::array<SDL_Vertex, 4>& corners, bool clipped, bool cut) {
  const VertexBounds quad = VertexBounds::of(corners);
  Run* run = joinable(texture, blend, clipped, quad);
  if (run == nullptr) {
    if (used_ == runs_.size()) runs_.emplace_back();
    run = &runs_[used_++];
    run->texture = texture;
    run->blend = blend;
    run->clipped = clipped;
    run->cut = true;
    run->bounds = quad;
  }
  run->bounds = run->bounds.joined(quad);
  // A quad that must be drawn whole makes its run whole: drawn whole, the
  // others draw the same pixels inside the cut too.
  run->cut = run->cut && cut;
  runOf_.push_back(static_cast<std::uint32_t>(run - runs_.data()));
  run->vertices.insert(run->vertices.end(), corners.begin(), corners.end());
  run->quads.push_back(quad);
}

int RenderBatch::submit(SDL_Renderer* renderer, const Letterbox& box, const RasterRules& rules,
                        const SDL_Rect* within) {
  const float scale = static_cast<float>(box.scale);
  const float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
  const SDL_Rect playArea = box.playArea();
  SDL_Rect playWithin = playArea;
  if (within != nullptr && !SDL_IntersectRect(&playArea, within, &playWithin))
    playWithin = {0, 0, 0, 0};
  const SDL_Rect* clip = nullptr;
  SDL_RenderSetClipRect(renderer, nullptr);
  int calls = 0;
  for (std::size_t r = 0; r < used_; ++r) {
    Run& run = runs_[r];
    const SDL_Rect* runClip =
        run.clipped ? (run.cut ? &playWithin : &playArea) : (run.cut ? within : nullptr);
    if (runClip != clip) {
      clip = runClip;
      SDL_RenderSetClipRect(renderer, clip);
    }
    if (clip != nullptr && clip->w == 0) continue;
    const int quads = static_cast<int>(run.quads.size());
    while (static_cast<int>(indices_.size()) < quads * 6) {
      const int base = static_cast<int>(indices_.size()) / 6 * 4;
      for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    for (SDL_Vertex& v : run.vertices) {
      v.position.x = left + v.position.x * scale;
      v.position.y = top + v.position.y * scale;
    }
    rules.placeCorners(run.vertices);
    if (rules.fillsFlatRects() && run.texture == nullptr) {
      submitFlat(renderer, run.vertices, indices_, run.blend);
      ++calls;
      continue;
    }
    if (run.texture != nullptr)
      SDL_SetTextureBlendMode(run.texture, run.blend);
    else
      SDL_SetRenderDrawBlendMode(renderer, run.blend);
    SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), quads * 4, indices_.data(),
                       quads * 6);
    ++calls;
  }
  clear();
  return calls;
}

}  // namespace bf
