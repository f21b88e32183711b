#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/game_assets.hpp"
#include "engine/game_host.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "platform/common/directory_storage.hpp"
#include "platform/common/jsonl_analytics.hpp"
#include "platform/common/logging_ads.hpp"
#include "platform/sdl/app/data_folder.hpp"
#include "platform/sdl/app/frame_log.hpp"
#include "platform/sdl/app/frame_pacer.hpp"
#include "platform/sdl/app/sdl_app.hpp"
#include "platform/sdl/app/sdl_clock.hpp"
#include "platform/sdl/app/sdl_services.hpp"
#include "platform/sdl/audio/sdl_audio.hpp"
#include "platform/sdl/input/sdl_input.hpp"
#include "platform/sdl/input/sdl_prompt.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"

namespace bf {

// The real game with SDL services, wired like the headless game, and the
// body of the main loop: events, the frames that are due, one present.
class SdlGame {
 public:
  SdlGame(const SdlOptions& options, const GameHooks& hooks, SDL_Window* window,
          SDL_Renderer* renderer);
  ~SdlGame();
  SdlGame(const SdlGame&) = delete;
  SdlGame& operator=(const SdlGame&) = delete;

  // One pass of the loop; false once the game should end.
  bool iterate();
  bool paused() const { return pauseReasons_ != 0; }
  // How long the loop may sleep before a frame is due.
  double secondsToNextFrame() const { return pacer_.untilNextFrame(); }

  Runtime& runtime() { return host_->runtime(); }
  SdlCanvas& canvas() { return canvas_; }

  // What the web page asks of the game (see web_page.hpp).
  void setPageHidden(bool hidden) { setPaused(kPage, hidden); }
  // The browser's back gesture, as the back key in the next frame.
  void pressBack();
  // The page's own prompt field answered (nothing: cancelled).
  void answerPrompt(std::optional<std::string> answer) {
    prompt_.answerFromPage(std::move(answer));
  }
  // A share code from the page's address.
  void codeArrived(std::string code) { prompt_.arriveFromPage(std::move(code)); }
  // SdlOptions::describeForPage's JSON, kept until the next call.
  const char* describeForPage();

 private:
  enum PauseReason : unsigned { kBackground = 1, kMinimized = 2, kFocus = 4, kPage = 8 };

  void handleEvent(const SDL_Event& event, const WindowMetrics& metrics);
  void handleWindowEvent(const SDL_WindowEvent& event);
  // `at`: the performance counter when the reason began or ended.
  void setPaused(PauseReason reason, bool on, std::uint64_t at = SDL_GetPerformanceCounter());
  // One frame of the game, drawn on `picture` if given.
  void runFrame(Canvas* picture);
  void present();
  bool finished() const;
  WindowMetrics metrics() const;

  const SdlOptions options_;
  std::string pendingReplay_ = options_.replay;
  void openPendingReplay();
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const bool phone_;  // the platform itself, whatever --device says
  SdlLog log_;
  DataFolder dataFolder_;
  DirectoryStorage storage_;
  SdlClock clock_;
  Random random_;
  GameAssets assets_;
  SdlCanvas canvas_;
  SdlAudio audio_;
  SdlPrompt prompt_;
  SdlBrowser browser_;
  SdlDevice device_;
  JsonlAnalytics analytics_;
  LoggingAds ads_;
  std::unique_ptr<GameHost> host_;
  SdlInput input_;
  InputState frameInput_;
  FramePacer pacer_;
  FrameLog frameLog_;
  std::uint64_t lastTick_ = 0;
  unsigned pauseReasons_ = 0;
  bool quit_ = false;
  bool wentAway_ = false;  // paused since the last frame ran
  bool firstFrameShown_ = false;
  std::string pageState_;
  std::string shownScreen_;  // the screen the page was last told of
};

}  // namespace bf
