#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_assets.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"

namespace bf {

class Log;

// What the game is given in place of the platform's clock, storage and
// analytics: the game's own frame clock, and while a recorded run plays
// back, writes and events that go nowhere, so that a playback changes
// nothing the player keeps.
class HostClock : public Clock {
 public:
  double ms() const override { return runtime ? runtime->gameMs() : 0; }
  const Runtime* runtime = nullptr;
};

class HostStorage : public Storage {
 public:
  explicit HostStorage(Storage& inner) : inner_(inner) {}
  bool exists(const std::string& name) const override { return inner_.exists(name); }
  FileRead read(const std::string& name, std::size_t maxBytes) const override {
    return inner_.read(name, maxBytes);
  }
  bool writeAll(const std::string& name, std::string_view text) override {
    return muted() || inner_.writeAll(name, text);
  }
  bool rename(const std::string& from, const std::string& to) override {
    return muted() || inner_.rename(from, to);
  }
  std::string lastError() const override { return inner_.lastError(); }
  std::string describe() const override { return inner_.describe(); }
  std::string writerElsewhere() const override { return inner_.writerElsewhere(); }
  int removeStaleTemps(const std::function<bool(std::string_view)>& ours) override {
    return muted() ? 0 : inner_.removeStaleTemps(ours);
  }
  const Runtime* runtime = nullptr;

 private:
  bool muted() const { return runtime != nullptr && runtime->playingBack(); }
  Storage& inner_;
};

class HostAnalytics : public Analytics {
 public:
  explicit HostAnalytics(Analytics& inner) : inner_(inner) {}
  void start(const std::string& propertyId, double second) override {
    inner_.start(propertyId, second);
  }
  void event(const std::string& category, const std::string& action,
             std::optional<std::string> label, std::optional<double> value) override {
    if (runtime == nullptr || !runtime->playingBack())
      inner_.event(category, action, std::move(label), value);
  }
  const Runtime* runtime = nullptr;

 private:
  Analytics& inner_;
};

// What a host needs of the game, so that hosts know nothing of it.
struct GameHooks {
  std::function<std::unique_ptr<AppState>(const std::string& assetsDir, Log& log, int level)>
      makeState;
  std::function<void(Runtime&)> addScreens;
  std::string firstScreen;
  // Its images and font, which every host loads before the game starts.
  AssetFiles assets;
  // Moves the pointer for the game when autoplay is on.
  std::function<void(Runtime&, InputState&)> autoplay;
  // A replay opened from the command line (a file's bytes or a code): once
  // the game is ready for it, it plays, or the game says why it cannot.
  std::function<bool(const Runtime&)> readyForReplay;
  std::function<std::optional<std::string>(Runtime&, std::string_view)> openReplay;
  // While one plays: nothing until it ends, then whether it ended as it
  // was played.
  std::function<std::optional<bool>(const Runtime&)> replayOutcome;
};

// The game assembled on a platform's services: its state, its runtime with
// the game's screens, started on the first one. The headless game, the
// window and the benchmarks all start the game here.
class GameHost {
 public:
  // With a level, start-up leads straight into it.
  GameHost(const Services& services, const GameHooks& hooks, const std::string& assetsDir,
           int level);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  Services& services() { return services_; }
  Runtime& runtime() { return *runtime_; }
  const Runtime& runtime() const { return *runtime_; }
  AppState& state() { return *state_; }
  const GameHooks& hooks() const { return hooks_; }

  // The bot's move for the next frame, if the game has a bot.
  void autoplay(InputState& input) {
    if (hooks_.autoplay) hooks_.autoplay(*runtime_, input);
  }

 private:
  HostClock clock_;
  HostStorage storage_;
  HostAnalytics analytics_;
  Services services_;
  const GameHooks hooks_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace bf
