#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas.hpp"

namespace art {

// What the engine's manifest says about one image. Sizes are logical units.
struct SpriteInfo {
  SpriteInfo(std::string imageName, int frameCount, float width, float height, float originX = 0,
             float originY = 0, int pixelsPerUnit = 2)
      : name(std::move(imageName)),
        frames(frameCount),
        w(width),
        h(height),
        ox(originX),
        oy(originY),
        density(pixelsPerUnit) {}

  std::string name;
  int frames = 1;
  float w = 0, h = 0;
  float ox = 0, oy = 0;
  std::optional<Box> bbox;     // the whole frame when absent
  std::vector<Box> frameBbox;  // one per frame, when frames differ
  int density = 2;
  float canvasTop = 0;  // the logical y the drawing's top row stands at
  int palette = 0;      // written with this many colours at most (0: all)
};

// An image being drawn: one canvas per frame.
class Artwork {
 public:
  explicit Artwork(SpriteInfo info);

  const SpriteInfo& info() const { return info_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  Canvas& frame(int index) { return frames_.at(static_cast<std::size_t>(index)); }
  const Canvas& frame(int index) const { return frames_.at(static_cast<std::size_t>(index)); }

 private:
  SpriteInfo info_;
  std::vector<Canvas> frames_;
};

// Writes each image as a PNG strip into a folder, then the manifest
// sprites.json once every file has been checked.
class ArtWriter {
 public:
  explicit ArtWriter(std::string folder) : folder_(std::move(folder)) {}

  void write(const Artwork& artwork);
  // Re-reads every PNG written, checks its size against the manifest entry and
  // writes sprites.json. False (and nothing written) when anything is wrong.
  bool finish();
  // Records a fault found while drawing; finish() will then fail.
  void reject(const std::string& why) { problem(why); }

 private:
  void problem(const std::string& text);

  std::string folder_;
  std::vector<SpriteInfo> written_;
  std::vector<std::string> problems_;
  std::size_t spriteBytes_ = 0, backdropBytes_ = 0;
};

}  // namespace art
