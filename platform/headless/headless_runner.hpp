#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/game_assets.hpp"
#include "engine/game_host.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "platform/common/controls.hpp"
#include "platform/common/directory_storage.hpp"
#include "platform/common/jsonl_analytics.hpp"
#include "platform/common/logging_ads.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/frame_clock.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/headless/scripted_prompt.hpp"

namespace bf {

struct HeadlessOptions {
  std::string dataDir;
  std::string assetsDir;
  std::string scriptPath;
  std::uint64_t seed = 1;
  long frames = -1;  // frames to run in all; -1: just the script
  int level = 0;     // launch straight into this level
  DeviceKind device = DeviceKind::Desktop;
  bool windowSizeGiven = false;  // as if started with --window
  bool keepLog = false;          // tests read the log lines
  bool quiet = true;             // info lines stay out of stderr
  bool draw = true;              // false: the game runs without drawing (no screenshots)
  std::string replay;            // a replay file or code to watch after the script
};

// The real game with headless services: deterministic for a given seed,
// input and data directory. Tests drive it directly; the runner reads a
// script.
class HeadlessGame {
 public:
  HeadlessGame(const HeadlessOptions& options, const GameHooks& hooks);
  ~HeadlessGame();

  void step();  // one frame with the pending input
  void run(long frames);
  void move(double x, double y);
  void press(double x, double y);
  void release(double x, double y);
  void tap(double x, double y);  // press for one frame, release the next
  // A key struck for the next frame: back, escape, ctrl+z, ctrl+y,
  // ctrl+shift+z or a control's name (platform/common/controls.hpp).
  void key(const std::string& name);
  // A control held down, or let go, from the next frame on.
  void holdKey(const std::string& name, bool down);
  // The game controller's stick, each axis -1..1, until moved again.
  void stick(double x, double y) { controls_.setStick(x, y); }
  // The app went to the background and came back: the next frame sees it.
  void goAway() { input_.wentAway = true; }
  void setAutoplay(bool on) { autoplay_ = on; }

  Runtime& runtime() { return host_->runtime(); }
  AppState& state() { return host_->state(); }
  RecordingCanvas& canvas() { return canvas_; }
  HeadlessAudio& audio() { return audio_; }
  DirectoryStorage& storage() { return storage_; }
  StreamLog& log() { return log_; }
  ScriptedPrompt& prompt() { return prompt_; }
  RecordingBrowser& browser() { return browser_; }
  HeadlessDevice& device() { return device_; }
  FrameClock& clock() { return clock_; }
  const FontBank& fonts() const { return assets_.fonts; }
  const SpriteBank& sprites() const { return assets_.sprites; }

  bool screenshot(const std::string& path);  // the last drawn frame as PNG
  std::string dumpJson() const;

 private:
  StreamLog log_;
  DirectoryStorage storage_;
  FrameClock clock_;
  Random random_;
  RecordingCanvas canvas_;
  HeadlessAudio audio_;
  ScriptedPrompt prompt_;
  RecordingBrowser browser_;
  HeadlessDevice device_;
  JsonlAnalytics analytics_;
  LoggingAds ads_;
  GameAssets assets_;
  std::unique_ptr<GameHost> host_;
  InputState input_;
  Controls controls_;
  bool draw_ = true;
  bool autoplay_ = false;
};

struct ScriptCommand;
// Runs one script line on the game; returns 0, or 1 when a file it names
// cannot be written.
int runScriptCommand(HeadlessGame& game, const ScriptCommand& command);

// The `--headless` program: runs the script and the frames asked for.
// Returns the process exit code.
int runHeadless(const HeadlessOptions& options, const GameHooks& hooks);

}  // namespace bf
