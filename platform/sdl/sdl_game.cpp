/*
 * Ties the engine's runtime to an SDL window and drives it. Each iterate polls the events, turns
 * the time since the last one into a number of due frames, steps the runtime that often and
 * presents once. Window, page and app events set or clear reasons to pause; while one stands,
 * events are still polled but nothing is stepped or drawn. Clock, audio, pointer and pacing are
 * changed together, when the first reason comes or the last one goes.
 */
#include "platform/sdl/sdl_game.hpp"

#include <chrono>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace bf {

namespace {

std::string dataDirectory(const SdlOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir;
#ifdef __EMSCRIPTEN__
  return "/data";
#else
  char* pref = SDL_GetPrefPath("Brickfall", "Brickfall");
  if (pref == nullptr) return ".";
  // Copied before SDL frees its string. SDL ends the path with a separator, which is trimmed
  // below, though a lone "/" is kept.
  std::string dir = pref;
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
#endif
}

std::uint64_t freshSeed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ SDL_GetPerformanceCounter();
}

Random makeRandom(const SdlOptions& options) {
  if (options.seed) return Random(*options.seed);
  return Random(freshSeed(), freshSeed);
}

bool isPhone() {
  const DeviceKind kind = detectDevice(DeviceKind::Desktop);
  return kind == DeviceKind::Android || kind == DeviceKind::IOS;
}

// Goes by the kind given in the options alone, not by the one detectDevice finds.
bool touchIsThePointer(DeviceKind given) {
  return given == DeviceKind::Android || given == DeviceKind::IOS;
}

void switchTextInput(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace

SdlGame::SdlGame(const SdlOptions& options, const GameHooks& hooks, SDL_Window* window,
                 SDL_Renderer* renderer)
    : options_(options),
      hooks_(hooks),
      window_(window),
      renderer_(renderer),
      phone_(isPhone()),
      storage_(dataDirectory(options)),
      random_(makeRandom(options)),
      canvas_(renderer, fonts_, log_),
      audio_(options.assetsDir, log_),
      prompt_(fonts_, switchTextInput),
      browser_(log_),
      device_(window, detectDevice(options.device)),
      analytics_(storage_, clock_),
      ads_(log_),
      input_(touchIsThePointer(options.device)),
      pacer_(1.0 / Runtime::kFrameRate) {
#ifdef __EMSCRIPTEN__
  // With false, syncfs copies the in-memory files out to the browser's persistent store.
  storage_.afterWrite = [] { EM_ASM(FS.syncfs(false, function(err){});); };
#endif
  SDL_StopTextInput();  // on by default on desktops; only the prompt wants it
  log_.info("Saving to " + storage_.describe());
  sprites_.load(options.assetsDir + "/images", log_);
  fonts_.load(options.assetsDir + "/fonts/game.ttf", log_);
  services_.reset(new Services{canvas_, audio_, storage_, clock_, random_, log_, prompt_, browser_,
                               device_, analytics_, ads_, sprites_, fonts_});
  state_ = hooks_.makeState(options.assetsDir, log_, options.level);
  runtime_ = std::make_unique<Runtime>(*services_, *state_);
  hooks_.addScreens(*runtime_);
  runtime_->start(hooks_.firstScreen);
  // Taken last, so that the time spent loading is not counted as elapsed in the first iterate.
  lastTick_ = SDL_GetPerformanceCounter();
}

SdlGame::~SdlGame() = default;

WindowMetrics SdlGame::metrics() const {
  WindowMetrics m;
  SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
  SDL_GetRendererOutputSize(renderer_, &m.outputWidth, &m.outputHeight);
  return m;
}

bool SdlGame::finished() const {
  // A negative limit means none; a limit of 0 ends the game before its first frame.
  return options_.frames >= 0 && runtime_->frames() >= options_.frames;
}

bool SdlGame::iterate() {
  const WindowMetrics m = metrics();
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event, m);
  if (quit_ || finished()) return false;
  // Comes after the polling, so that the event that ends the pause is seen, and after the quit
  // check, so that a paused game can still be closed.
  if (paused()) return true;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed =
      static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTick_ = now;
  const int frames = pacer_.tick(elapsed);
  // The limit is checked before each frame: with two due and one left to run, only one is run.
  for (int i = 0; i < frames && !finished(); ++i) runFrame();
  if (frames > 0) present();
  if (finished())
    log_.info("Ran " + std::to_string(runtime_->frames()) + " frames; the last took " +
              std::to_string(canvas_.submissionsLastFrame()) + " render submissions");
  return !finished();
}

void SdlGame::runFrame() {
  const bool bot = options_.autoplay && hooks_.autoplay;
  input_.takeFrame(frameInput_, bot);
  // The prompt gets the input ahead of the bot and the runtime, which then see the frame as it
  // left it.
  prompt_.handle(frameInput_);
  if (bot) hooks_.autoplay(*runtime_, frameInput_);
  runtime_->step(frameInput_);
  frameInput_.endFrame();
}

void SdlGame::present() {
  // The game's blend mode outlasts the frame, so it is put back once the prompt, drawn last and
  // thus on top, is done.
  const Blend gameBlend = canvas_.blend();
  canvas_.setBlend(Blend::Normal);
  prompt_.draw(canvas_, runtime_->frames());
  canvas_.setBlend(gameBlend);
  canvas_.endFrame();
}

void SdlGame::handleEvent(const SDL_Event& event, const WindowMetrics& metrics) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // Saves are atomic and made at the game's own moments: nothing to
      // write here.
      log_.info("Going to the background");
      setPaused(kBackground, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(kBackground, false);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_USEREVENT:
      if (event.user.code == kPageHidden || event.user.code == kPageShown)
        setPaused(kPage, event.user.code == kPageHidden);
      break;
    default:
      // Input that arrives during a pause is dropped, not kept for later.
      if (!paused()) input_.handle(event, metrics);
      break;
  }
}

void SdlGame::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      setPaused(kMinimized, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      setPaused(kMinimized, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Only phones pause on losing focus; a desktop window plays on behind others. Gaining focus
      // clears the reason everywhere, which does nothing where it was not set.
      if (phone_) setPaused(kFocus, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setPaused(kFocus, false);
      break;
    default:
      break;
  }
}

void SdlGame::setPaused(PauseReason reason, bool on) {
  const bool was = paused();
  // Reasons are bits, so they overlap: with kBackground and kFocus both set, clearing one leaves
  // the game paused until the other goes too.
  pauseReasons_ = on ? (pauseReasons_ | reason) : (pauseReasons_ & ~reason);
  if (was == paused()) return;
  if (paused()) {
    clock_.pause();
    audio_.setPaused(true);
    // A release during the pause would never reach the input, so a press still held is ended here.
    input_.cancelPointer();
    log_.info("Paused");
    return;
  }
  clock_.resume();
  audio_.setPaused(false);
  // Both start afresh, or the whole pause would count as elapsed time and its frames fall due at
  // once.
  pacer_.reset();
  lastTick_ = SDL_GetPerformanceCounter();
  log_.info("Resumed");
}

}  // namespace bf
