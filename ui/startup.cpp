/*
 * Runs the two opening screens: one starts the ads client and moves straight on, the other fills
 * in the game state, asks the canvas to prepare images and waits. Each update counts the images
 * still pending and leaves once none remain and the minimum frames have passed, or when the frame
 * limit is reached. The loading bar is worked out from the same counts.
 */
#include "ui/startup.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/sprite.hpp"
#include "shell/level_store.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/world_backgrounds.hpp"
#include "ui/text_outline.hpp"

namespace bf {

void Init::onCreate() {
  Ads& ads = services().ads;
  const GameConfig& config = gs().config;
  switch (services().device.kind()) {
    case DeviceKind::Android:
      ads.start(config.androidAppId, config.androidAppSignature);
      break;
    case DeviceKind::IOS:
      ads.start(config.iosAppId, config.iosAppSignature);
      break;
    // Other devices start no ads client here, yet the preload calls below run for them too.
    default:
      break;
  }
  ads.preloadInterstitial();
  ads.preloadMoreApps();
  ads.preloadRewardedVideo();
  rt().gotoScreen(rt().nextScreenAfter(kRoomInit));
}

void StartupController::onCreate() {
  GameState& state = gs();
  state.settings.musicState = true;
  state.settings.audioState = true;
  state.numLevels = kNumLevels;
  state.title.lastStars.reset();
  state.title.lastStarsCount.reset();
  state.title.lastLevelReached.reset();
  state.destinations = makeDestinations();
  removeLeftoverSaves(services());
  moveOldLevels(services());
  const DeviceKind device = services().device.kind();
  // A window of the phone's shape, unless the player chose a size.
  const bool resizable = device == DeviceKind::Desktop || device == DeviceKind::Browser;
  if (resizable && !services().device.windowSizeGiven()) services().device.setWindowSize(480, 800);
  // The overlay is 960x1600 units on every device: the canvas's fixed space.
  // A level started at once gets its world's backgrounds ready meanwhile;
  // every other image is got ready too, so that no screen's first frame
  // waits for its images.
  if (state.launchLevel > 0) prepareWorldBackground(screen(), worldOf(state.launchLevel));
  fewestFrames = services().device.fewestStartupFrames();
  Canvas& canvas = services().canvas;
  services().sprites.forEach([&canvas](const Sprite& s) {
    // Sprites whose names begin with bg_ are skipped; of the backgrounds, only those of a launch
    // level's world were asked for above.
    if (s.name.compare(0, 3, "bg_") != 0) canvas.prepareImage(s);
  });
  onGameStart();
}

void StartupController::onGameStart() {
  const GameConfig& config = gs().config;
  services().analytics.start(config.analyticsProperty, 0);
  services().ads.start(config.gameStartAppId, config.gameStartAppSignature);
  services().ads.preloadInterstitial();
}

void StartupController::onUpdate() {
  imagesLeft = services().canvas.imagesBeingPrepared();
  // The highest count seen serves as the total, and it never falls, so the bar's divisor cannot
  // shrink as images finish.
  imagesAsked = std::max(imagesAsked, imagesLeft);
  const bool ready = imagesLeft == 0 && screen().frame() >= fewestFrames;
  // The frame limit overrides both conditions, so an image that never finishes cannot hold the
  // player here. It would also cut short a device minimum above 600.
  if (ready || screen().frame() >= kMostFrames) leave();
}

void StartupController::leave() {
  GameState& state = gs();
  if (state.launchLevel > 0) {
    // Progress is loaded before the level number is set, so the launch level is the one that
    // stands when the game screen opens.
    loadProgress(services(), state);
    state.levelNum = state.launchLevel;
    rt().gotoScreen(kRoomMainGame);
    return;
  }
  rt().gotoScreen(kRoomIntro);
}

// The share of the work done: of the images, and of the fewest frames.
double StartupController::progress() const {
  // With 40 images asked for and 10 left this gives 0.75. Nothing asked for counts as done, which
  // also avoids dividing by zero.
  const double images = imagesAsked == 0 ? 1 : 1.0 - static_cast<double>(imagesLeft) / imagesAsked;
  const int fewest = fewestFrames;
  // Past the minimum the difference turns negative, and the floor of 0 holds this share at 1. With
  // a minimum of 180, frame 45 leaves 135 and gives 0.25.
  const double framesLeft = std::max(0.0, static_cast<double>(fewest - screen().frame()));
  const double frames = fewest == 0 ? 1 : 1.0 - framesLeft / fewest;
  // The slower share sets the bar, so it is full only when both are done: shares of 0.75 and 0.25
  // fill a quarter of it, 125 of its 500 units.
  return std::min(images, frames);
}

void StartupController::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const double progress = std::clamp(this->progress(), 0.0, 1.0);
  canvas.rect(0, 0, Canvas::kWidth, Canvas::kHeight, false, makeColour(14, 18, 46), 1);
  canvas.image({spriteNamed("spr_logo"), 0, 480, 620, 1, 1, 0, kWhite, 1});

  constexpr double barLeft = 230, barTop = 1040, barWidth = 500, barHeight = 28;
  canvas.rect(barLeft - 4, barTop - 4, barLeft + barWidth + 4, barTop + barHeight + 4, false, 0,
              0.6);
  canvas.rect(barLeft, barTop, barLeft + barWidth * progress, barTop + barHeight, false, kOrange,
              1);
  canvas.rect(barLeft, barTop, barLeft + barWidth * progress, barTop + barHeight / 2, false,
              kYellow, 0.5);

  canvas.state().font = FontId::font24;
  canvas.state().halign = HAlign::Center;
  canvas.state().valign = VAlign::Middle;
  canvas.state().colour = kWhite;
  canvas.state().alpha = 1;
  draw_text_outline(canvas, 480, barTop + 80, 2, "Loading...");
}

void layoutInit(Screen& screen) {
  screen.spawn<Init>(0, 0);
}
void layoutStartup(Screen& screen) {
  screen.spawn<StartupController>(0, 0);
}

}  // namespace bf
