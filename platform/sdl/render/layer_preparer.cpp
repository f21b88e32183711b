/*
 * Decodes and shrinks sprites' pictures on a worker thread, or inside takeReady where there are no
 * threads. A request goes from add into jobs_, through prepare, into ready_ and out by takeReady.
 * Its sprite pointer stays in asked_ all that way, which is how repeats are recognised. The mutex
 * guards these lists and the stop flag, but is not held while a picture is decoded.
 */
#include "platform/sdl/render/layer_preparer.hpp"

#include <algorithm>

#include "engine/image.hpp"
#include "engine/sprite.hpp"

namespace bf {

LayerPreparer::LayerPreparer() {
#ifndef __EMSCRIPTEN__
  worker_ = std::thread([this] { work(); });
#endif
}

LayerPreparer::~LayerPreparer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
#ifndef __EMSCRIPTEN__
  worker_.join();
#endif
}

void LayerPreparer::ask(const Sprite& sprite, double scale) {
  add({&sprite, scale});
}

void LayerPreparer::askImage(const Sprite& sprite, double scale, int maxTextureWidth) {
  add({&sprite, scale, maxTextureWidth});
}

void LayerPreparer::add(Job job) {
  if (job.sprite->path().empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Matched by sprite alone: a second request at another scale is dropped until the first has
    // been taken.
    if (std::find(asked_.begin(), asked_.end(), job.sprite) != asked_.end()) return;
    asked_.push_back(job.sprite);
    jobs_.push_back(job);
  }
  wake_.notify_one();
}

// A sprite's file and numbers are set when the bank is loaded and never
// change, so they are read here, beside the frame loop.
LayerPreparer::Ready LayerPreparer::prepare(const Job& job) {
  const Sprite& s = *job.sprite;
  Ready r{&s, job.scale, job.maxTextureWidth == 0, {}};
  const double pixelsPerTexel = job.scale / std::max(1, s.density);
  if (r.layer) {
    // A quarter of the memory, where the layer is stored with a palette.
    const IndexedImage indexed = loadIndexedPng(s.path());
    if (!indexed.empty()) {
      r.pieces.push_back(layerAsDrawn(indexed, pixelsPerTexel));
      return r;
    }
  }
  const Image image = loadPng(s.path());
  // A failed load still comes back, with no pieces, so takeReady can clear its sprite from asked_.
  if (image.empty()) return r;
  if (r.layer)
    r.pieces.push_back(layerAsDrawn(image, pixelsPerTexel));
  else
    r.pieces = prepareStrip(image, std::max(1, s.frames), job.maxTextureWidth, pixelsPerTexel);
  return r;
}

void LayerPreparer::takeReady(std::vector<Ready>& out) {
  out.clear();
#ifdef __EMSCRIPTEN__
  Job job;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.empty()) return;
    job = jobs_.front();
    jobs_.pop_front();
  }
  ready_.push_back(prepare(job));
#endif
  std::lock_guard<std::mutex> lock(mutex_);
  for (Ready& r : ready_) {
    asked_.erase(std::remove(asked_.begin(), asked_.end(), r.sprite), asked_.end());
    out.push_back(std::move(r));
  }
  ready_.clear();
}

std::size_t LayerPreparer::onTheirWay() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return asked_.size();
}

void LayerPreparer::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Tested before the queue, so jobs still waiting at shutdown are dropped; one being prepared
    // is finished first.
    if (stopping_) return;
    const Job job = jobs_.front();
    jobs_.pop_front();
    lock.unlock();
    Ready r = prepare(job);
    lock.lock();
    ready_.push_back(std::move(r));
  }
}

}  // namespace bf
