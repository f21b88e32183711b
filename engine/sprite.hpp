#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image.hpp"
#include "engine/rect.hpp"

namespace bf {

class Log;

// One named image with its frames laid side by side in one strip. Sizes are in
// logical units (the 960x1600 play space); the pixels are `density` times finer.
class Sprite {
 public:
  std::string name;
  std::string file;
  int frames = 1;
  double width = 0, height = 0;     // one frame
  double originX = 0, originY = 0;  // drawn at the entity's position
  Rect bbox;                        // collision rectangle, from the frame's top-left
  std::vector<Rect> frameBbox;      // per frame, when frames differ
  int density = 1;

  const Rect& boxOf(int frame) const;
  // Pixels are decoded on first use: a headless run that takes no
  // screenshot never decodes an image.
  const Image& pixels() const;
  // Lets the decoded pixels go, for a backend that keeps its own copy (a
  // texture); pixels() decodes them again if asked.
  void releasePixels() const { pixels_.reset(); }
  // The image file, for a backend that decodes it elsewhere (empty: none).
  const std::string& path() const { return path_; }

 private:
  friend class SpriteBank;
  std::string path_;
  mutable std::optional<Image> pixels_;
};

// Every image of the game, read from the manifest sprites.json of an image
// folder. A missing name gives a visible placeholder and one log line.
class SpriteBank {
 public:
  SpriteBank() = default;
  bool load(const std::string& folder, Log& log);

  // Looked up without making a string: games ask by literal every frame.
  const Sprite* find(std::string_view name) const;
  const Sprite& get(std::string_view name) const;
  void add(Sprite sprite);  // tests and tools build banks by hand
  // Calls f(sprite) for every image of the bank, in no set order.
  template <class F>
  void forEach(F&& f) const {
    for (const auto& entry : sprites_) f(*entry.second);
  }

 private:
  // Hashed by name, looked up by any string_view.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  using ByName =
      std::unordered_map<std::string, std::unique_ptr<Sprite>, NameHash, std::equal_to<>>;
  ByName sprites_;
  mutable ByName placeholders_;
  Log* log_ = nullptr;
};

}  // namespace bf
