#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/geometry.hpp"

namespace bf {

// The parts of a frame that hold still (the play field's frame, the bricks
// and their shadows, the display's labels) drawn once into the cached
// backdrop, under what moves. A quad joins it once it has been drawn the same
// for a few frames, unless something drawn before it in the frame that is
// not cached overlaps it: cached, it would end up under that (unless the two
// look the same in either order: an outline's black copies of a text). An opaque quad
// overlapped so stays cached and is drawn again in its place, which it
// hides wholly. From one frame to the next only the rectangles where the
// cached quads differ are composed again.
class StillScene {
 public:
  // Decides the place of each of the frame's quads (in drawing order);
  // `margin` in logical units keeps apart quads that touch at a shared
  // pixel. With `caching` off every quad is live.
  void place(std::vector<FrameQuad>& quads, bool caching, float margin);
  // Where the frame's still quads differ from those the backdrop holds, in
  // whole output pixels.
  void changedRects(const Letterbox& box, const std::vector<FrameQuad>& quads,
                    std::vector<SDL_Rect>& out);
  // The backdrop now holds the frame's still quads.
  void composed(const std::vector<FrameQuad>& quads);

  // Frames a quad is drawn the same before it is cached.
  static constexpr int kStillFrames = 4;
  // More changed rectangles than this are merged into one.
  static constexpr std::size_t kMostRects = 8;

 private:
  struct Seen {
    std::uint64_t key;
    int frames;  // drawn the same in a row; 0: an empty slot
  };
  struct Held {
    std::uint64_t key;
    std::uint32_t index;
    bool operator<(const Held& o) const { return key != o.key ? key < o.key : index < o.index; }
  };
  // The live quads so far in the frame, by the cells of the play area they
  // reach, for a quad to find those it is drawn over without looking
  // through them all.
  class LiveCells {
   public:
    void clear();
    void add(const FrameQuad* q, float margin);
    template <typename Hidden>
    bool any(const VertexBounds& b, float margin, Hidden&& hidden) const;

   private:
    static constexpr float kCell = 80;  // logical units
    static constexpr int kAcross = 12, kDown = 20;
    struct Span {
      int x0, y0, x1, y1;
    };
    static Span spanOf(const VertexBounds& b, float margin);
    std::vector<std::vector<const FrameQuad*>> cells_ =
        std::vector<std::vector<const FrameQuad*>>(kAcross * kDown);
  };

  static Seen& slotOf(std::vector<Seen>& table, std::uint64_t key);
  int framesSeen(std::uint64_t key);
  void trimUnder(const Letterbox& box, const std::vector<FrameQuad>& quads, std::size_t quad,
                 std::vector<SDL_Rect>& rects);
  static void addRect(const Letterbox& box, const VertexBounds& b, std::vector<SDL_Rect>& out);

  std::vector<Seen> seen_, seenNext_;  // by key, in open tables
  std::vector<FrameQuad> held_;        // what the backdrop holds, in order
  std::vector<Held> heldIndex_;        // sorted by key
  std::vector<char> matched_;
  std::vector<int> heldAt_;  // of each quad, where it is held, if as it was
  LiveCells liveSoFar_;
};

}  // namespace bf
