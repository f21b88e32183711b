/*
 * Works out an entity's image box, marks it dead once, and draws its default look or its first
 * three passes on demand.
 */
#include "engine/entity.hpp"

#include "engine/canvas.hpp"
#include "engine/draw_view.hpp"
#include "engine/runtime.hpp"
#include "engine/sprite.hpp"

namespace bf {

Rect Entity::imageBoxAt(double px, double py) const {
  if (sprite == nullptr) return {};
  const Rect& b = sprite->boxOf(frame);
  // Scaled about the origin, as the image is drawn.
  double l = (b.left - sprite->originX) * xscale;
  double r = (b.right - sprite->originX) * xscale;
  double t = (b.top - sprite->originY) * yscale;
  double bt = (b.bottom - sprite->originY) * yscale;
  // A negative scale swaps the edges: -10 and 20 at xscale -1 become 10 and -20, put back in order
  // as -20 and 10.
  if (l > r) std::swap(l, r);
  if (t > bt) std::swap(t, bt);
  return {px + l, py + t, px + r, py + bt};
}

void Entity::remove() {
  if (dead_) return;
  // Set before the handler runs, so a remove() from inside onRemoved returns at once.
  dead_ = true;
  onRemoved();
}

Services& Entity::services() {
  return runtime_->services();
}

void Entity::drawShadow(const DrawView& view) const {
  drawSelf(view.canvas());
}

void Entity::drawPassesHere(const DrawView& view) const {
  for (auto pass : {&Entity::drawShadow, &Entity::drawBody, &Entity::drawOverlay}) {
    // Clears what the pass before left; the last pass's settings stay on the canvas afterwards.
    view.canvas().state() = DrawState{};
    (this->*pass)(view);
  }
}

void Entity::drawSelf(Canvas& canvas) const {
  if (sprite == nullptr) return;
  canvas.image({sprite, frame, x, y, xscale, yscale, angle, tint, alpha});
}

}  // namespace bf
