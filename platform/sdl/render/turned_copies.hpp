#pragma once

#include <SDL.h>

#include <array>
#include <unordered_map>
#include <vector>

namespace bf {

// SDL's software renderer draws a turned image, or one whose corners have
// colours of their own, triangle by triangle, testing each pixel of both
// triangles' bounds and blending it through its slowest path. A small such
// image (a fragment of a broken brick, spinning; a floating score's
// shaded letters) is drawn instead as a plain upright copy of a copy made
// once, turned to the nearest of kTurns angles and with its corners'
// colours laid on: under three degrees apart, a fraction of a pixel at the
// corners of so small an image. So is, where asked, a small upright image
// tinted or faded (a brick's shadow, a brick of a colour, a fading spark),
// which SDL blends through its slow modulated path: its copy holds the
// tint and the opacity, and is copied as it is, through the fast one.
class TurnedCopies {
 public:
  explicit TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  // The quad `v` (corners in logical units, clockwise from the image's
  // top-left) of `texture`, when it is a small image turned or coloured
  // corner by corner (of one opacity), neither mirrored nor stretched more
  // one way than the other: the texture to draw it from, with `v` made the
  // upright quad of its copy there. Otherwise, or where the copy cannot be
  // made, null, `v` as it was.
  // With `tinted`, an upright quad of one colour and opacity, but for
  // opaque white, is taken too.
  SDL_Texture* upright(SDL_Texture* texture, std::array<SDL_Vertex, 4>& v, bool tinted = false);
  // Lets the copies of `texture` go; to be called before it goes.
  void forget(SDL_Texture* texture);
  // The sheet made ahead of the first copy (making it takes a few
  // milliseconds, not to be spent in the frame a screen starts in).
  void makeSheet();
  // The copies asked for since, drawn; before the frame that asked is.
  void drawPending();
  // Once a frame is drawn: the sheet made taller if copies found it full.
  void endFrame();
  // Counts the copies made and the sheets: what they draw may have changed.
  long changes() const { return changes_; }

  static constexpr int kTurns = 128;
  static constexpr int kLargest = 64;  // texels a side, at most
  static constexpr int kStretchSteps = 64;
  // The copies share one sheet, so that a frame's many draw together. It
  // starts a few shelves tall (the title turns a handful of letters) and
  // is made twice as tall, between frames, when a copy finds no room.
  static constexpr int kSheetSize = 1024;
  static constexpr int kFirstSheetRows = 128;
  // Copies made in one frame, at most: where a screen starts with many new
  // ones (a level's display), the rest are drawn as they are until later
  // frames, so that no frame is late for making them.
  static constexpr int kMostMadeAFrame = 64;

 private:
  struct Key {
    SDL_Texture* texture;
    int x, y, w, h, turn;
    int stretch;                    // how much taller a texel is drawn than wide, in kStretchSteps
    std::array<Uint32, 4> colours;  // of the corners, without their alpha
    Uint8 alpha;                    // laid on too (opaque but for a tinted copy)
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Copy {
    SDL_Rect at{0, 0, 0, 0};  // on the sheet; empty where it could not be made
  };
  Copy make(const Key& key);
  bool place(int width, int height, SDL_Rect& at);
  void growSheet();

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  SDL_Texture* sheet_ = nullptr;
  int sheetRows_ = kFirstSheetRows;
  bool wantsTaller_ = false;  // a copy found no room on the sheet as it is
  struct Pending {
    SDL_Texture* source;
    std::array<SDL_Vertex, 4> corners;  // on the sheet
    SDL_Rect at;
  };
  std::vector<Pending> pending_;
  int madeThisFrame_ = 0;
  long changes_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace bf
