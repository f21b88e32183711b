/*
 * Loads and shrinks layer images on a worker thread, or in the browser without one. ask() queues a
 * job, the worker prepares it with the lock released, and takeReady() hands over what is done; in
 * the browser takeReady() itself prepares one job per call. `asked_` lists the sprites queued, in
 * work or not yet taken, so that none is queued twice.
 */
#include "platform/sdl/layer_preparer.hpp"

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
    stopping_ = true;
  }
  wake_.notify_all();
#ifndef __EMSCRIPTEN__
  // Waits for the image in work; jobs still queued are dropped.
  worker_.join();
#endif
}

void LayerPreparer::ask(const Sprite& sprite, double scale) {
  if (sprite.path().empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(asked_.begin(), asked_.end(), &sprite) != asked_.end()) return;
    asked_.push_back(&sprite);
    // The path and density are read here, so the worker does not look into the sprite.
    jobs_.push_back({&sprite, sprite.path(), scale, scale / std::max(1, sprite.density)});
  }
  wake_.notify_one();
}

LayerPreparer::Ready LayerPreparer::prepare(const Job& job) {
  Ready r;
  r.sprite = job.sprite;
  r.scale = job.scale;
  const Image image = loadPng(job.path);
  // An empty image still yields a result, so takeReady() can take the sprite off `asked_`.
  if (!image.empty()) r.layer = shrinkLayer(image, job.pixelsPerTexel);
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

void LayerPreparer::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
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
