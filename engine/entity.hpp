#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/colour.hpp"
#include "engine/kind.hpp"
#include "engine/rect.hpp"

namespace bf {

class Canvas;
class DrawView;
class Fields;
class Runtime;
class Screen;
class Sprite;
struct Services;

// The draw passes, in the order they run.
enum class DrawPass { Shadow, Body, Overlay, OverlayEnd };

// One thing on a screen. Kinds derive from it and override the handlers they
// need; every handler has an empty default. The runtime calls them in the
// frame order written in Runtime::step.
class Entity {
 public:
  static constexpr Kind kKind{"entity", nullptr};
  static constexpr int kTimers = 10;

  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  virtual const Kind& kind() const { return kKind; }
  bool isA(const Kind& k) const { return kind().isA(k); }

  // Position, drawing order and look.
  double x = 0, y = 0;
  double depth = 0;  // larger depths are drawn first
  bool visible = true;
  const Sprite* sprite = nullptr;
  int frame = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;
  int tint = kWhite;
  double alpha = 1;
  // A collision rectangle relative to the position, for entities whose shape
  // is not their image's (walls). Without one the image's box is used.
  std::optional<Rect> mask;

  Rect box() const { return boxAt(x, y); }
  Rect boxAt(double px, double py) const { return mask ? mask->moved(px, py) : imageBoxAt(px, py); }

  // Frame timers: n > 0 arms one; it counts down at the start of each frame
  // and its handler runs when it reaches 0, after which it reads -1.
  int frameTimer(int i) const { return timers_[i]; }
  void setFrameTimer(int i, int frames) { timers_[i] = frames > 0 ? frames : -1; }

  // Marks the entity dead at once: every later query skips it. Its storage
  // goes after the frame.
  void remove();
  bool alive() const { return !dead_; }
  std::uint64_t serial() const { return serial_; }

  // Const entities (the draw handlers) see the runtime and the screen as
  // const too, and reach no services: what they draw with comes in their
  // draw view.
  Runtime& rt() { return *runtime_; }
  const Runtime& rt() const { return *runtime_; }
  Screen& screen() { return *screen_; }
  const Screen& screen() const { return *screen_; }
  Services& services();

  // Handlers. The draw handlers only read: what the game decides as a
  // frame is drawn belongs in onLate.
  virtual void onCreate() {}
  virtual void onTimer(int /*index*/) {}
  virtual void onPointerHeldOn() {}
  virtual void onPointerPressedOn() {}
  virtual void onPointerReleasedOn() {}
  virtual void onPointerHeld() {}
  virtual void onPointerPressed() {}
  virtual void onPointerReleased() {}
  virtual void onUpdate() {}
  // The late phase, after updates and particles: called once for each draw
  // pass, in draw order, before anything is drawn.
  virtual void onLate(DrawPass /*pass*/) {}
  // The default look: a kind that draws nothing itself shows its image in
  // the shadow pass. Kinds with drawing of their own override drawShadow too.
  virtual void drawShadow(const DrawView& view) const;
  virtual void drawBody(const DrawView& /*view*/) const {}
  virtual void drawOverlay(const DrawView& /*view*/) const {}
  virtual void drawOverlayEnd(const DrawView& /*view*/) const {}
  virtual void onRemoved() {}
  virtual void onScreenEnd() {}
  // Whether the entity still runs (timers, pointer, update) while its
  // screen is frozen (the late phase too): a pause panel does, play does not.
  virtual bool runsWhileFrozen() const { return false; }

  // Where the keyboard's and the controller's focus can rest on it (its
  // buttons' boxes); choosing one taps its middle. Asked only of visible
  // entities that run.
  virtual void focusSpots(std::vector<Rect>& /*out*/) const {}
  // The buttons a finger can hit on it, each as drawn: the plate the player
  // sees, which its touch target covers. By default its focus spots.
  virtual void tapTargets(std::vector<Rect>& out) const { focusSpots(out); }
  // Whether it covers the screen under it for taps (a prompt): what is drawn
  // beneath it takes none.
  virtual bool modal() const { return false; }

  // The kind's own fields, under their names, for dumps.
  virtual void describe(Fields& /*out*/) const {}

  void drawSelf(Canvas& canvas) const;
  // Its shadow, body and overlay passes, drawn here and now, each from the
  // first draw state as the runtime draws them: for a panel that shows
  // controls over itself.
  void drawPassesHere(const DrawView& view) const;

 private:
  friend class Screen;
  friend class Runtime;
  Rect imageBoxAt(double px, double py) const;
  Runtime* runtime_ = nullptr;
  Screen* screen_ = nullptr;
  std::uint64_t serial_ = 0;
  bool dead_ = false;
  std::array<int, kTimers> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace bf
