/*
 * Keeps a screen's entities and particle systems and answers queries by kind. Entities enter
 * through adopt(), which files them in the per-kind lists that membersOf() builds on a kind's
 * first query; the other queries walk those lists and skip the dead. A dead entity stays in
 * storage until compact(), so a handler may still hold a pointer to it for the rest of the frame.
 */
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

// Runs before spawn() calls onCreate(), so that handler already has its screen, position and
// serial, and queries find the entity.
void Screen::adopt(std::unique_ptr<Entity> entity, double x, double y) {
  entity->runtime_ = &runtime_;
  entity->screen_ = this;
  entity->serial_ = runtime_.nextSerial_++;
  entity->x = x;
  entity->y = y;
  // Only kinds queried before have a list here; any other kind picks the entity up from entities_
  // when membersOf() first builds its list.
  for (KindIndex& index : indexes_)
    if (entity->isA(*index.kind)) index.members.push_back(entity.get());
  entities_.push_back(std::move(entity));
}

const std::vector<Entity*>& Screen::membersOf(const Kind& kind) const {
  for (const KindIndex& index : indexes_)
    if (index.kind == &kind) return index.members;
  // Kinds are told apart by address. The new list takes in dead entities too, so callers must
  // check alive() themselves.
  KindIndex& index = indexes_.emplace_back(KindIndex{&kind, {}});
  for (const auto& e : entities_)
    if (e->isA(kind)) index.members.push_back(e.get());
  return index.members;
}

const Entity* Screen::first(const Kind& kind) const {
  for (Entity* e : membersOf(kind))
    if (e->alive()) return e;
  return nullptr;
}

int Screen::count(const Kind& kind) const {
  int n = 0;
  for (const Entity* e : membersOf(kind))
    if (e->alive()) ++n;
  return n;
}

std::vector<const Entity*> Screen::all(const Kind& kind) const {
  std::vector<const Entity*> out;
  out.reserve(static_cast<std::size_t>(count(kind)));
  for (const Entity* e : membersOf(kind))
    if (e->alive()) out.push_back(e);
  return out;
}

std::vector<Entity*> Screen::all(const Kind& kind) {
  std::vector<Entity*> out;
  out.reserve(static_cast<std::size_t>(count(kind)));
  for (Entity* e : membersOf(kind))
    if (e->alive()) out.push_back(e);
  return out;
}

bool Screen::collides(const Entity& self, double px, double py, const Kind& kind) const {
  return firstOverlapping(self, px, py, kind) != nullptr;
}

// The position is tried without moving `self`. Overlap is strict: a box from 0 to 10 across misses
// one starting at 10, as 10 < 10 fails.
const Entity* Screen::firstOverlapping(const Entity& self, double px, double py,
                                       const Kind& kind) const {
  const Rect box = self.boxAt(px, py);
  if (box.empty()) return nullptr;
  for (Entity* e : membersOf(kind))
    if (e != &self && e->alive() && box.overlaps(e->box())) return e;
  return nullptr;
}

std::vector<Entity*> Screen::overlapping(const Entity& self, double px, double py,
                                         const Kind& kind) {
  std::vector<Entity*> out;
  overlapping(self, px, py, kind, out);
  return out;
}

void Screen::overlapping(const Entity& self, double px, double py, const Kind& kind,
                         std::vector<Entity*>& out) {
  // Cleared before the empty-box return, so a reused buffer does not keep the last query's hits.
  out.clear();
  const Rect box = self.boxAt(px, py);
  if (box.empty()) return;
  for (Entity* e : membersOf(kind))
    if (e != &self && e->alive() && box.overlaps(e->box())) out.push_back(e);
}

void Screen::within(const Rect& area, const Kind& kind, std::vector<Entity*>& out) {
  out.clear();
  if (area.empty()) return;
  for (Entity* e : membersOf(kind))
    if (e->alive() && area.overlaps(e->box())) out.push_back(e);
}

ParticleSystem& Screen::createParticles() {
  if (spareSystems_.empty()) {
    systems_.push_back(
        std::make_unique<ParticleSystem>(runtime_.services().random, runtime_.services().sprites));
  } else {
    systems_.push_back(std::move(spareSystems_.back()));
    spareSystems_.pop_back();
    systems_.back()->reset();
  }
  return *systems_.back();
}

void Screen::discard(ParticleSystem& system) {
  auto it = std::find_if(systems_.begin(), systems_.end(),
                         [&](const auto& s) { return s.get() == &system; });
  if (it == systems_.end()) return;
  // Moved out before the erase, which would otherwise destroy the system. The caller must drop its
  // reference, as createParticles() may hand the same object to someone else.
  spareSystems_.push_back(std::move(*it));
  systems_.erase(it);
}

ParticleSystem& Screen::effectSystem(EffectLayer layer) {
  return layer == EffectLayer::Below ? *below_ : *above_;
}

const ParticleSystem& Screen::effectSystem(EffectLayer layer) const {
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
  auto dead = [](const Entity* e) { return !e->alive(); };
  // The lists go first: dead() reads each entity through its raw pointer, which would dangle once
  // entities_ had freed it. The survivors keep their order, so A, dead B, C becomes A, C and
  // queries stay oldest first.
  for (KindIndex& index : indexes_)
    index.members.erase(std::remove_if(index.members.begin(), index.members.end(), dead),
                        index.members.end());
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                 [&](const auto& e) { return dead(e.get()); }),
                  entities_.end());
}

}  // namespace bf
