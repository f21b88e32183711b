#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_hooks.hpp"
#include "engine/game_assets.hpp"
#include "engine/game_host.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "platform/common/directory_storage.hpp"
#include "platform/common/jsonl_analytics.hpp"
#include "platform/common/logging_ads.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/frame_clock.hpp"
#include "platform/headless/scripted_prompt.hpp"
#include "platform/headless/silent_audio.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {

class GameState;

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

  Runtime& runtime() { return host_->runtime(); }
  Screen& screen() { return host_->runtime().screen(); }
  GameState& state();
  InputState& input() { return input_; }
  double ms() const { return clock_.ms(); }
  const SpriteBank& sprites() const { return assets_.sprites; }
  const FontBank& fonts() const { return assets_.fonts; }

 private:
  test::TempDir dir_;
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
  GameAssets assets_;
  Canvas& canvas_;
  std::unique_ptr<GameHost> host_;
  InputState input_;
};

// The build's copy of the game's assets.
std::string benchAssetsDir();

}  // namespace bf
