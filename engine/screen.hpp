#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/entity.hpp"
#include "engine/particles.hpp"

namespace bf {

class Runtime;

// One of the screen's four background layers (0 farthest back).
struct BackgroundLayer {
  const Sprite* image = nullptr;
  double xoffset = 0;
};

enum class EffectLayer { Below, Above };

// A scene with its own entities, kept in creation order. Removal marks an
// entity dead at once; storage is compacted after the frame.
class Screen {
 public:
  static constexpr int kLayers = 4;

  Screen(Runtime& runtime, std::string name);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& name() const { return name_; }
  Runtime& rt() { return runtime_; }
  const Runtime& rt() const { return runtime_; }
  // Frames run since the screen started, not counting frozen ones.
  long frame() const { return frame_; }

  // A frozen screen stands still: only entities that run while frozen get
  // timers, the pointer and updates, and particles do not move; it is drawn
  // as usual. A freeze takes effect at once, so nothing else moves in that
  // frame; a thaw once the frame has ended, so the input that thawed it
  // (the tap on "resume") reaches nothing else.
  void freeze(bool on) {
    freezeNext_ = on;
    if (on) frozen_ = true;
  }
  bool frozen() const { return frozen_; }
  bool freezing() const { return freezeNext_; }  // as it will be next frame

  // Creates an entity at (x, y) and runs its creation handler at once.
  template <class T, class... Args>
  T& spawn(double x, double y, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& entity = *owned;
    adopt(std::move(owned), x, y);
    entity.onCreate();
    return entity;
  }

  // Queries see live entities only, oldest first.
  // A const screen gives its entities as const: a draw handler reaches
  // nothing through them that it could change.
  Entity* first(const Kind& kind) { return const_cast<Entity*>(std::as_const(*this).first(kind)); }
  const Entity* first(const Kind& kind) const;
  int count(const Kind& kind) const;
  bool exists(const Kind& kind) const { return first(kind) != nullptr; }
  std::vector<Entity*> all(const Kind& kind);
  std::vector<const Entity*> all(const Kind& kind) const;

  template <class T>
  T* first() {
    return static_cast<T*>(first(T::kKind));
  }
  template <class T>
  const T* first() const {
    return static_cast<const T*>(first(T::kKind));
  }
  template <class T>
  int count() const {
    return count(T::kKind);
  }
  template <class T>
  bool exists() const {
    return exists(T::kKind);
  }
  template <class T>
  std::vector<const T*> all() const {
    std::vector<const T*> out;
    out.reserve(static_cast<std::size_t>(count(T::kKind)));
    for (Entity* e : membersOf(T::kKind))
      if (e->alive()) out.push_back(static_cast<const T*>(e));
    return out;
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    out.reserve(static_cast<std::size_t>(count(T::kKind)));
    for (Entity* e : membersOf(T::kKind))
      if (e->alive()) out.push_back(static_cast<T*>(e));
    return out;
  }
  // Calls f(T&) for every live entity of the kind, oldest first, including
  // ones created during the walk; skips those removed during it.
  template <class T, class F>
  void forEach(F&& f) {
    const std::vector<Entity*>& members = membersOf(T::kKind);
    for (std::size_t i = 0; i < members.size(); ++i) {
      Entity* e = members[i];
      if (e->alive()) f(static_cast<T&>(*e));
    }
  }
  template <class T, class F>
  void forEach(F&& f) const {
    const std::vector<Entity*>& members = membersOf(T::kKind);
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Entity* e = members[i];
      if (e->alive()) f(static_cast<const T&>(*e));
    }
  }

  // Whether `self`, placed at (px, py), would overlap a live entity of the
  // kind other than itself.
  bool collides(const Entity& self, double px, double py, const Kind& kind) const;
  // Every such entity, oldest first.
  std::vector<Entity*> overlapping(const Entity& self, double px, double py, const Kind& kind);
  // The oldest of them, if any.
  Entity* firstOverlapping(const Entity& self, double px, double py, const Kind& kind) {
    return const_cast<Entity*>(std::as_const(*this).firstOverlapping(self, px, py, kind));
  }
  const Entity* firstOverlapping(const Entity& self, double px, double py, const Kind& kind) const;
  // The same into `out` (emptied first), for callers that keep a buffer.
  void overlapping(const Entity& self, double px, double py, const Kind& kind,
                   std::vector<Entity*>& out);
  // Every live entity of the kind whose box overlaps `area`, oldest first,
  // into `out` (emptied first).
  void within(const Rect& area, const Kind& kind, std::vector<Entity*>& out);

  std::array<BackgroundLayer, kLayers>& backgrounds() { return backgrounds_; }
  const std::array<BackgroundLayer, kLayers>& backgrounds() const { return backgrounds_; }

  // Particle systems belong to the screen and end with it.
  ParticleSystem& createParticles();
  void discard(ParticleSystem& system);
  void effect(EffectLayer layer, bool flare, double x, double y, double size, int colour);
  ParticleSystem& effectSystem(EffectLayer layer);
  const ParticleSystem& effectSystem(EffectLayer layer) const;

  // For the runtime.
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
  const std::vector<std::unique_ptr<ParticleSystem>>& particleSystems() const { return systems_; }
  void compact();
  void advanceFrame() {
    frozen_ = freezeNext_;
    if (!frozen_) ++frame_;
  }

  // The entities of a kind and its sub-kinds, in creation order, dead ones
  // included until the frame's compaction. Kept from the first query of
  // the kind on, so queries walk their own kind rather than the screen.
  const std::vector<Entity*>& membersOf(const Kind& kind) const;

 private:
  struct KindIndex {
    const Kind* kind;
    std::vector<Entity*> members;
  };

  void adopt(std::unique_ptr<Entity> entity, double x, double y);

  Runtime& runtime_;
  std::string name_;
  long frame_ = 0;
  bool frozen_ = false, freezeNext_ = false;
  std::vector<std::unique_ptr<Entity>> entities_;
  // A deque: a walk over one kind's list may meet the first query of
  // another kind, and the list it walks must stay where it is.
  mutable std::deque<KindIndex> indexes_;
  std::array<BackgroundLayer, kLayers> backgrounds_{};
  std::vector<std::unique_ptr<ParticleSystem>> systems_;
  // Discarded systems, kept for the next ones: bursts come and go all the
  // time, and a reused system allocates nothing.
  std::vector<std::unique_ptr<ParticleSystem>> spareSystems_;
  ParticleSystem* below_ = nullptr;
  ParticleSystem* above_ = nullptr;
};

}  // namespace bf
