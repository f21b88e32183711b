#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/render/texture_prep.hpp"

namespace bf {

class Sprite;

// Background layers and images the game will show soon, decoded and shrunk
// to the size they will be drawn at away from the frame loop (on a thread of
// its own where there are threads), so that the frame that first shows one
// only makes it a texture.
class LayerPreparer {
 public:
  struct Ready {
    const Sprite* sprite = nullptr;
    double scale = 0;
    bool layer = false;
    std::vector<PreparedPiece> pieces;  // a layer's one, or an image's
  };

  LayerPreparer();
  ~LayerPreparer();
  LayerPreparer(const LayerPreparer&) = delete;
  LayerPreparer& operator=(const LayerPreparer&) = delete;

  // Asks for the layer at `scale` output pixels a logical unit; asking again
  // for one on its way does nothing.
  void ask(const Sprite& sprite, double scale);
  // The same for an image, as textures no wider than `maxTextureWidth`.
  void askImage(const Sprite& sprite, double scale, int maxTextureWidth);
  // The layers ready since the last call. Without threads, one asked-for
  // layer is prepared here first.
  void takeReady(std::vector<Ready>& out);
  // Those asked for and not yet taken ready.
  std::size_t onTheirWay() const;

 private:
  struct Job {
    const Sprite* sprite;
    double scale;
    int maxTextureWidth = 0;  // an image's; none: a layer
  };
  void add(Job job);
  static Ready prepare(const Job& job);
  void work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Ready> ready_;
  std::vector<const Sprite*> asked_;  // on their way
  bool stopping_ = false;
#ifndef __EMSCRIPTEN__
  std::thread worker_;
#endif
};

}  // namespace bf
