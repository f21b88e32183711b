#include "engine/screen.hpp"

#include <algorithm>

#include "engine/runtime.hpp"

namespace bf {

Screen::Screen(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {
  below_ = &createParticles();
  below_->drawsItself = true;
  above_ = &createParticles();
  above_->drawsItself = true;
}

Screen::~Screen() = default;

void Screen::adopt(std::unique_ptr<Entity> entity, double x, double y) {
  entity->runtime_ = &runtime_;
  entity->screen_ = this;
  entity->serial_ = runtime_.nextSerial_++;
  entity->x = x;
  entity->y = y;
  entities_.push_back(std::move(entity));
}

Entity* Screen::first(const Kind& kind) const {
  for (const auto& e : entities_)
    if (e->alive() && e->isA(kind)) return e.get();
  return nullptr;
}

int Screen::count(const Kind& kind) const {
  int n = 0;
  for (const auto& e : entities_)
    if (e->alive() && e->isA(kind)) ++n;
  return n;
}

std::vector<Entity*> Screen::all(const Kind& kind) const {
  std::vector<Entity*> out;
  for (const auto& e : entities_)
    if (e->alive() && e->isA(kind)) out.push_back(e.get());
  return out;
}

bool Screen::holds(std::uint64_t serial) const {
  for (const auto& e : entities_)
    if (e->serial() == serial) return e->alive();
  return false;
}

bool Screen::collides(const Entity& self, double px, double py, const Kind& kind) const {
  const Rect box = self.boxAt(px, py);
  for (const auto& e : entities_)
    if (e.get() != &self && e->alive() && e->isA(kind) && box.overlaps(e->box())) return true;
  return false;
}

std::vector<Entity*> Screen::overlapping(const Entity& self, double px, double py,
                                         const Kind& kind) const {
  std::vector<Entity*> out;
  const Rect box = self.boxAt(px, py);
  for (const auto& e : entities_)
    if (e.get() != &self && e->alive() && e->isA(kind) && box.overlaps(e->box()))
      out.push_back(e.get());
  return out;
}

Entity* Screen::atPoint(double px, double py, const Kind& kind) const {
  for (const auto& e : entities_)
    if (e->alive() && e->isA(kind) && e->box().contains(px, py)) return e.get();
  return nullptr;
}

ParticleSystem& Screen::createParticles() {
  systems_.push_back(
      std::make_unique<ParticleSystem>(runtime_.services().random, runtime_.services().sprites));
  return *systems_.back();
}

void Screen::discard(ParticleSystem& system) {
  auto it = std::find_if(systems_.begin(), systems_.end(),
                         [&](const auto& s) { return s.get() == &system; });
  if (it != systems_.end()) systems_.erase(it);
}

ParticleSystem& Screen::effectSystem(EffectLayer layer) {
  return layer == EffectLayer::Below ? *below_ : *above_;
}

void Screen::effect(EffectLayer layer, bool flare, double x, double y, double size, int colour) {
  const Effects& effects = runtime_.effects();
  if (flare)
    effects.flare(effectSystem(layer), x, y, size, colour);
  else
    effects.ring(effectSystem(layer), x, y, size, colour);
}

void Screen::compact() {
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                 [](const auto& e) { return !e->alive(); }),
                  entities_.end());
}

}  // namespace bf
