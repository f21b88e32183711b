/*
 * Runs repeated collision tests against a list that one screen query filled. gather() must come
 * first, as both tests use the self_ and near_ it stores, and those entities must still exist when
 * tested.
 */
#include "engine/neighbourhood.hpp"

#include "engine/entity.hpp"
#include "engine/screen.hpp"

namespace bf {

void Neighbourhood::gather(Entity& self, const Kind& kind, double reach) {
  self_ = &self;
  self.screen().within(self.box().grown(reach), kind, near_);
}

bool Neighbourhood::collides(double px, double py) const {
  const Rect box = self_->boxAt(px, py);
  for (const Entity* e : near_)
    if (e != self_ && e->alive() && box.overlaps(e->box())) return true;
  return false;
}

void Neighbourhood::overlapping(double px, double py, std::vector<Entity*>& out) const {
  out.clear();
  const Rect box = self_->boxAt(px, py);
  for (Entity* e : near_)
    if (e != self_ && e->alive() && box.overlaps(e->box())) out.push_back(e);
}

}  // namespace bf
