/*
 * Compares, hashes and measures the quads of a frame, and resets the frame's record for the next
 * one. The key is a hash of the fields sameAs compares, so equal quads have equal keys, while
 * equal keys alone do not prove equal quads. It goes stale if one of those fields changes after
 * keyed has run.
 */
#include "platform/sdl/render/frame_drawing.hpp"

#include <cstring>

namespace bf {

namespace {

// A word at a time: hashing every quad of every frame shows in the
// frame's cost.
std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
  h ^= word;
  h *= 0x9E3779B97F4A7C15ULL;
  return h ^ (h >> 29);
}

}  // namespace

bool FrameQuad::sameAs(const FrameQuad& o) const {
  return texture == o.texture && blend == o.blend && clipped == o.clipped && opaque == o.opaque &&
         std::memcmp(corners.data(), o.corners.data(), sizeof corners) == 0;
}

bool FrameQuad::commutesWith(const FrameQuad& o) const {
  if (blend != o.blend) return false;
  if (blend == SDL_BLENDMODE_ADD) return true;
  const SDL_Color a = corners[0].color, b = o.corners[0].color;
  // Opacity may differ: at 0.5 and 0.2, either order leaves 0.5 x 0.8 = 0.4 of what was beneath.
  return blend == SDL_BLENDMODE_BLEND && oneColour && o.oneColour && a.r == b.r && a.g == b.g &&
         a.b == b.b;
}

void FrameQuad::keyed() {
  static_assert(sizeof corners % sizeof(std::uint64_t) == 0);
  std::uint64_t h = mix(14695981039346656037ULL, reinterpret_cast<std::uintptr_t>(texture));
  const std::uint64_t flags = (clipped ? 1u : 0u) | (opaque ? 2u : 0u);
  h = mix(h, static_cast<std::uint64_t>(blend) << 8 | flags);
  const auto* bytes = reinterpret_cast<const unsigned char*>(corners.data());
  for (std::size_t i = 0; i < sizeof corners; i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    h = mix(h, word);
  }
  key = h;
}

double FrameQuad::areaIn(const Letterbox& box, const SDL_Rect* within) const {
  std::array<double, 4> x{}, y{};
  for (std::size_t i = 0; i < 4; ++i) {
    x[i] = box.windowX(corners[i].position.x);
    y[i] = box.windowY(corners[i].position.y);
  }
  WindowRect clip = clipped ? box.playAreaRect() : box.windowRect();
  if (within != nullptr) {
    clip = clip.within(*within);
    // A rectangle that misses the clip comes back with its edges crossed, which empty() catches.
    if (clip.empty()) return 0;
  }
  return coveredArea(x, y, clip);
}

// Clearing the vectors keeps their capacity. meterFill is not reset, so metering stays as it was
// set from frame to frame.
void FrameDrawing::begin(const Letterbox& frameBox) {
  box = frameBox;
  layers.clear();
  quads.clear();
  overCache = false;
  recomposed.clear();
  covers.clear();
  straight = {0, 0, 0, 0};
  redraw = Redraw::Whole;
  drawnAgain.clear();
  submissions = 0;
  fill = {};
}

}  // namespace bf
