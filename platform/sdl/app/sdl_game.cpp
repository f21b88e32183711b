#include "platform/sdl/app/sdl_game.hpp"

#include <chrono>
#include <cmath>

#include "engine/file_read.hpp"
#include "platform/sdl/app/data_folder.hpp"
#include "platform/sdl/app/web_page.hpp"

namespace bf {

namespace {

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

bool touchIsThePointer(DeviceKind given) {
  return given == DeviceKind::Android || given == DeviceKind::IOS;
}

// The performance counter at the time SDL stamped an event with. A phone
// stops the loop in the background, and it may only see the events of
// leaving and coming back together, once it is back; the pause must still
// span the time between them.
std::uint64_t counterAt(Uint32 timestamp) {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const Uint32 ageMs = SDL_GetTicks() - timestamp;
  const std::uint64_t age =
      static_cast<std::uint64_t>(ageMs) * SDL_GetPerformanceFrequency() / 1000;
  return age < now ? now - age : 0;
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
      window_(window),
      renderer_(renderer),
      phone_(isPhone()),
      dataFolder_(findDataFolder(options.dataDir)),
      storage_(dataFolder_.path),
      random_(makeRandom(options)),
      canvas_(renderer, assets_.fonts, log_),
      audio_(options.assetsDir, log_),
      prompt_(assets_.fonts, switchTextInput),
      browser_(log_),
      device_(window, detectDevice(options.device), options.windowWidth > 0,
              options.seed ? kFixedStartupFrames : 0),
      analytics_(storage_, clock_, &log_),
      ads_(log_),
      input_(touchIsThePointer(options.device)),
      pacer_(1.0 / Runtime::kFrameRate) {
  // On the web every save is written through to IndexedDB.
  storage_.afterWrite = tellPageSaved;
  if (!pageHoldsSaves()) storage_.refuseWrites("another tab of this page is open and saving");
  SDL_StopTextInput();  // on by default on desktops; only the prompt wants it
  if (storage_.available())
    log_.info("Saving to " + storage_.describe());
  else
    log_.error("No per-user folder was found for the game's files (" + dataFolder_.problem +
               "): the game plays without saving");
  // The fonts are baked beside the start-up: the first frame draws no text.
  assets_.load(options.assetsDir, hooks.assets, log_, FontBank::Baking::Beside);
  host_ = std::make_unique<GameHost>(
      Services{canvas_, audio_, storage_, clock_, random_, log_, prompt_, browser_, device_,
               analytics_, ads_, assets_.sprites, assets_.fonts},
      hooks, options.assetsDir, options.level);
  lastTick_ = SDL_GetPerformanceCounter();
}

SdlGame::~SdlGame() = default;

WindowMetrics SdlGame::metrics() const {
  WindowMetrics m;
  SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
  SDL_GetRendererOutputSize(renderer_, &m.outputWidth, &m.outputHeight);
  m.insets = canvas_.safeInsets();
  return m;
}

bool SdlGame::finished() const {
  return options_.frames >= 0 && host_->runtime().frames() >= options_.frames;
}

bool SdlGame::iterate() {
  const WindowMetrics m = metrics();
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event, m);
  if (quit_ || finished()) return false;
  if (paused()) return true;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed =
      static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTick_ = now;
  int frames = pacer_.tick(elapsed);
  if (frames == 0 && !firstFrameShown_) frames = 1;  // nothing is gained by waiting to start
  // A run of a set length shows its last frame, however many were due.
  frames = framesLeftToRun(frames, host_->runtime().frames(), options_.frames);
  const auto ran = FrameLog::Clock::now();
  // Only the last of the frames due is shown: those before it run without a
  // canvas, and the canvas's frame begins and ends once a present.
  bool drawn = false;
  for (int i = 0; i < frames; ++i) {
    drawn = i + 1 == frames;
    runFrame(drawn ? &canvas_ : nullptr);
  }
  if (drawn) {
    const auto drew = FrameLog::Clock::now();
    present();
    frameLog_.shown(frames, ran, drew, FrameLog::Clock::now(), host_->runtime().screen().frame());
  }
  if (finished())
    log_.info("Ran " + std::to_string(host_->runtime().frames()) + " frames; the last took " +
              std::to_string(canvas_.submissionsLastFrame()) + " render submissions; " +
              std::to_string(canvas_.framesUnchanged()) + " showed nothing new, " +
              std::to_string(canvas_.framesDrawnInParts()) + " were drawn in parts");
  return !finished() && !frameLog_.wantsExit();
}

// A replay from the command line (or the page's address) plays once the
// game is ready for it; one that cannot play is logged and the game goes on.
void SdlGame::openPendingReplay() {
  const GameHooks& hooks = host_->hooks();
  if (pendingReplay_.empty() || !hooks.readyForReplay || !hooks.openReplay ||
      !hooks.readyForReplay(host_->runtime()))
    return;
  std::string text = pendingReplay_;
  pendingReplay_.clear();
  if (text.rfind("BFR-", 0) != 0 && text.rfind("bfr-", 0) != 0) {
    const FileRead file = readRegularFile(text, 1 << 20);
    if (!file.ok()) {
      log_.error("Cannot read the replay " + text + " (" +
                 (file.missing() ? std::string("there is no such file") : file.problem) + ")");
      return;
    }
    text = file.text;
  }
  if (const auto why = hooks.openReplay(host_->runtime(), text)) log_.error(*why);
}

void SdlGame::runFrame(Canvas* picture) {
  const bool bot = options_.autoplay && host_->hooks().autoplay;
  input_.takeFrame(frameInput_, bot);
  frameInput_.wentAway = frameInput_.wentAway || wentAway_;
  wentAway_ = false;
  prompt_.handle(frameInput_);
  // Whole units, as a replay keeps a player's pointer.
  frameInput_.x = std::round(frameInput_.x);
  frameInput_.y = std::round(frameInput_.y);
  if (bot) host_->autoplay(frameInput_);
  openPendingReplay();
  host_->runtime().step(frameInput_, picture);
  frameInput_.endFrame();
  const std::string& screen = host_->runtime().screen().name();
  if (screen != shownScreen_) {
    shownScreen_ = screen;
    tellPageScreen(screen);
  }
}

void SdlGame::present() {
  const Blend gameBlend = canvas_.blend();
  canvas_.setBlend(Blend::Normal);
  prompt_.draw(canvas_, host_->runtime().frames());
  canvas_.setBlend(gameBlend);
  canvas_.endFrame();
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    tellPageFirstFrameShown();
  }
}

void SdlGame::pressBack() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

const char* SdlGame::describeForPage() {
  pageState_ = options_.describeForPage ? options_.describeForPage(host_->runtime()) : "{}";
  return pageState_.c_str();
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
      setPaused(kBackground, true, counterAt(event.common.timestamp));
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(kBackground, false, counterAt(event.common.timestamp));
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    default:
      if (!paused()) input_.handle(event, metrics);
      break;
  }
}

void SdlGame::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      canvas_.redrawWhole();  // what the window showed may be gone
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      setPaused(kMinimized, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      canvas_.redrawWhole();
      setPaused(kMinimized, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (phone_) setPaused(kFocus, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setPaused(kFocus, false);
      break;
    default:
      break;
  }
}

void SdlGame::setPaused(PauseReason reason, bool on, std::uint64_t at) {
  const bool was = paused();
  pauseReasons_ = on ? (pauseReasons_ | reason) : (pauseReasons_ & ~reason);
  if (was == paused()) return;
  if (paused()) {
    clock_.pause(at);
    audio_.setPaused(true);
    input_.cancelPointer();
    wentAway_ = true;  // the game hears of it in its next frame
    log_.info("Paused");
    return;
  }
  clock_.resume(at);
  audio_.setPaused(false);
  pacer_.reset();
  lastTick_ = SDL_GetPerformanceCounter();
  log_.info("Resumed");
}

}  // namespace bf
