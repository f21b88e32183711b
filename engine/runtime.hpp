#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/input_record.hpp"
#include "engine/key_focus.hpp"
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
  // The images, which only ever read, for const code too.
  const SpriteBank& sprites() const { return services_.sprites; }
  AppState& app() { return app_; }
  const AppState& app() const { return app_; }
  const InputState& input() const { return input_; }
  const KeyFocus& keyFocus() const { return focus_; }
  const Effects& effects() const { return effects_; }
  long frames() const { return frames_; }  // since the program started

  // The game's ms clock: frames of the game run so far x 1000/60 (the
  // frames the app spends in the background do not run). A playback runs
  // on the clock of the run it plays.
  double gameMs() const { return static_cast<double>(clockFrames_) * 1000.0 / 60.0; }

  // Every screen visit is recorded from its start: the input of each frame
  // and what a playback needs to begin as it began. Up to kMaxVisitFrames.
  static constexpr long kMaxVisitFrames = 30L * 60 * kFrameRate;
  // The current visit as recorded so far.
  ScreenVisit visitSoFar() const;

  // Plays a recorded visit of `screen` back: the screen is laid out afresh
  // on the visit's clock and random state, and each frame takes the
  // recorded input instead of the live one, `speed` frames of it a step
  // (0: none, paused). `control` sees the live input once a step, before
  // them. The playback ends when the record runs out or the played visit
  // asks for another screen; the screen then stays as it is until the game
  // stops the playback.
  using PlaybackControl = std::function<void(Runtime&, const InputState& live)>;
  void playBack(ScreenVisit visit, const std::string& screen, PlaybackControl control);
  bool playingBack() const { return playback_ != nullptr; }
  bool playbackEnded() const { return playback_ && playback_->ended; }
  long playbackFrame() const { return playback_ ? playback_->frames : 0; }
  int playbackSpeed() const { return playback_ ? playback_->speed : 0; }
  void setPlaybackSpeed(int speed);
  // Back to live play; the clock goes on from where it was before.
  void stopPlayback();
  // Runs once the frame's phases are over, before it is drawn: the game
  // sees the state the frame ends in.
  void atFrameEnd(std::function<void()> then) { frameEnd_.push_back(std::move(then)); }

 private:
  void runTimers();
  void runPointer();
  void runUpdates();
  bool runs(const Entity& e) const;  // alive, and not held by a freeze
  void updateParticles();
  void runLate();
  const std::vector<Entity*>& drawOrder() const;
  void switchScreen();
  void runFrame();
  void stepPlayback(const InputState& live, Canvas* picture);

  struct Playback {
    ScreenVisit visit;
    std::unique_ptr<InputRecord::Reader> reader;
    std::string screen;
    PlaybackControl control;
    bool started = false, ended = false;
    int speed = 1;
    long frames = 0;       // recorded frames played
    long clockBefore = 0;  // the live clock when the playback began
  };

  Services& services_;
  AppState& app_;
  std::map<std::string, ScreenLayout> layouts_;
  std::vector<std::string> order_;
  std::unique_ptr<Screen> screen_;
  std::optional<std::string> pending_;
  InputState input_;
  KeyFocus focus_;
  Effects effects_;
  long frames_ = 0;
  long clockFrames_ = 0;
  ScreenVisit visit_;
  std::unique_ptr<Playback> playback_;
  std::vector<std::function<void()>> frameEnd_;
  std::uint64_t nextSerial_ = 1;
  mutable std::vector<Entity*> drawOrder_;  // reused from frame to frame
  std::vector<std::pair<Entity*, int>> dueTimers_;

  friend class Screen;
};

}  // namespace bf
