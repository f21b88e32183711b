#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/particles.hpp"
#include "engine/screen.hpp"

namespace bf {

class Analytics;
class Ads;
class Audio;
class Browser;
class Canvas;
class Clock;
class Device;
class FontBank;
class Log;
class Prompt;
class Random;
class SpriteBank;
class Storage;

// Everything the platform provides, reached through the runtime.
struct Services {
  Canvas& canvas;
  Audio& audio;
  Storage& storage;
  Clock& clock;
  Random& random;
  Log& log;
  Prompt& prompt;
  Browser& browser;
  Device& device;
  Analytics& analytics;
  Ads& ads;
  const SpriteBank& sprites;
  const FontBank& fonts;
};

// The state that outlives screens, owned by the app. The engine only knows
// that it can describe itself.
class AppState {
 public:
  virtual ~AppState() = default;
  virtual void describe(Fields& out) const = 0;
};

using ScreenLayout = std::function<void(Screen&)>;

// Runs the screens frame by frame. The frame order lives in step() and
// nowhere else.
class Runtime {
 public:
  static constexpr int kFrameRate = 60;

  Runtime(Services& services, AppState& app);
  ~Runtime();

  void addScreen(const std::string& name, ScreenLayout layout);
  // The named screen after `current` in the order screens were added.
  std::string nextScreenAfter(const std::string& current) const;
  void start(const std::string& first);
  // Asks for a switch; it takes effect when the current frame has ended.
  void gotoScreen(const std::string& name);
  bool switchPending() const { return pending_.has_value(); }

  // One frame of the game; with a canvas, the frame is drawn on it at its
  // place in the frame (after the late phase, before a screen switch).
  void step(const InputState& input, Canvas* picture);
  // Draws the current screen as it stands; changes nothing but the canvas.
  void draw(Canvas& canvas) const;

  Screen& screen() { return *screen_; }
  const Screen& screen() const { return *screen_; }
  Services& services() { return services_; }
  AppState& app() { return app_; }
  const AppState& app() const { return app_; }
  const InputState& input() const { return input_; }
  const Effects& effects() const { return effects_; }
  long frames() const { return frames_; }  // since the program started

 private:
  void runTimers();
  void runPointer();
  void runUpdates();
  bool runs(const Entity& e) const;  // alive, and not held by a freeze
  void updateParticles();
  void runLate();
  const std::vector<Entity*>& drawOrder() const;
  void switchScreen();

  Services& services_;
  AppState& app_;
  std::map<std::string, ScreenLayout> layouts_;
  std::vector<std::string> order_;
  std::unique_ptr<Screen> screen_;
  std::optional<std::string> pending_;
  InputState input_;
  Effects effects_;
  long frames_ = 0;
  std::uint64_t nextSerial_ = 1;
  mutable std::vector<Entity*> drawOrder_;  // reused from frame to frame
  std::vector<std::pair<Entity*, int>> dueTimers_;

  friend class Screen;
};

}  // namespace bf
