#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_hooks.hpp"
#include "engine/font.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprite.hpp"
#include "platform/common/directory_storage.hpp"
#include "platform/common/jsonl_analytics.hpp"
#include "platform/common/logging_ads.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/frame_clock.hpp"
#include "platform/headless/scripted_prompt.hpp"

namespace bf {

class GameState;

// Sounds that play nowhere: the game makes its calls, nothing is recorded.
class SilentAudio : public Audio {
 public:
  SoundHandle play(std::string_view, bool) override { return kNoSound; }
  void stop(SoundHandle) override {}
  bool exists(SoundHandle) const override { return false; }
};

// A fresh directory for the game's saves, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The real game on headless services, drawing on whichever canvas the
// benchmark gives it, started straight into a level (level 0: the title).
class BenchGame {
 public:
  BenchGame(Canvas& canvas, double level, std::uint64_t seed = 1);
  ~BenchGame();

  // The bot moves the pointer for the next frame.
  void autoplay();
  // One frame: the runtime runs it (drawing on the canvas), then the canvas
  // shows it.
  void step() {
    runFrame();
    present();
  }
  void runFrame();
  void present();

  Runtime& runtime() { return *runtime_; }
  Screen& screen() { return runtime_->screen(); }
  GameState& state();
  InputState& input() { return input_; }
  double ms() const { return clock_.ms(); }
  const SpriteBank& sprites() const { return sprites_; }
  const FontBank& fonts() const { return fonts_; }

 private:
  ScratchDir dir_;
  GameHooks hooks_;
  StreamLog log_;
  DirectoryStorage storage_;
  FrameClock clock_;
  Random random_;
  SilentAudio audio_;
  ScriptedPrompt prompt_;
  RecordingBrowser browser_;
  HeadlessDevice device_;
  JsonlAnalytics analytics_;
  LoggingAds ads_;
  SpriteBank sprites_;
  FontBank fonts_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<Runtime> runtime_;
  InputState input_;
};

// The build's copy of the game's assets.
std::string benchAssetsDir();

}  // namespace bf
