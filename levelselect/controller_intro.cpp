/*
 * Runs the level-select page: opens it, turns it, and draws its world name and star total.
 * levelOffset says which world is shown, and resetLevelTabs() derives from it the contents of the
 * tabs and destinationUnlocked, which is 0 for an open page and the stars needed for a locked one.
 * showPage() and drawShadow() choose what to present by that value. Swipes turn the page through
 * stepDestination(), the same path the arrows take.
 */
#include "levelselect/controller_intro.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "levelselect/backward_destination.hpp"
#include "levelselect/forward_destination.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/ratemeapp.hpp"
#include "play/level_background.hpp"
#include "play/replay_watch.hpp"
#include "shell/comfort.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kTabLeftX = 297, kTabRightX = 509;
constexpr double kTabTopY = 597, kTabRowStep = 186;
constexpr double kBgDriftMax = 80;
constexpr double kOutline = 2;

}  // namespace

void ControllerIntro::onCreate() {
  depth = 50;  // under the tabs and buttons, over the frame
  GameState& state = gs();
  if (state.pendingReplay) {
    // Taken out and cleared before use, so that the replay is tried once and the next visit starts
    // the title normally.
    const GameState::PendingReplay pending = std::move(*state.pendingReplay);
    state.pendingReplay.reset();
    // A value here is the reason for a refusal; it is kept in the state and the player goes back
    // to the screen that asked.
    if (const auto why = watchReplayText(rt(), pending.text, pending.returnScreen)) {
      state.replayRefusal = *why;
      rt().gotoScreen(pending.returnScreen);
    }
    // The tabs are never created on this path and their pointers stay null.
    return;
  }
  loadProgress(services(), state);
  // The count stops rising here once it reaches kRatePromptAt: from 0, twenty visits bring it to
  // 20 and the next one spawns the prompt.
  if (state.progress.rateMeCount >= kRatePromptAt)
    screen().spawn<RateMeApp>(0, 0);
  else
    state.progress.rateMeCount += 1;
  takeFirstLoadSnapshot();
  saveIni(services(), state);
  compareProgress();
  // The tabs must exist before a page is chosen, since resetLevelTabs() uses every pointer without
  // a check.
  createTabs();
  gotoNextHighestLevel();
  if (state.settings.musicState) state.music = services().audio.play("music_2", true);
  showPage();  // so that the first frame already has its arrows and background
}

int ControllerIntro::threshold(int world) const {
  return gs().destinations.at(world).stars;
}

void ControllerIntro::createTabs() {
  // Even k stands on the left and odd k on the right, two to a row: k = 5 lands at x 509, y 597 +
  // 186 * 2 = 969.
  for (int k = 0; k < kTabs; ++k)
    tabs[k] = &screen().spawn<LevelTab>(k % 2 == 0 ? kTabLeftX : kTabRightX,
                                        kTabTopY + kTabRowStep * (k / 2));
}

void ControllerIntro::resetLevelTabs() {
  const int worlds = static_cast<int>(gs().destinations.size());
  // stepDestination() adds its step without a check, and threshold() looks the world up with at(),
  // so the page is brought into range first.
  if (levelOffset >= worlds) levelOffset = worlds - 1;
  if (levelOffset < 0) levelOffset = 0;
  const int page = levelOffset;
  const int needed = threshold(page);
  // The lock goes by the title's own recorded count, not by the current progress; no record counts
  // as 0 stars.
  if (gs().title.lastStarsCount.value_or(0) < needed) {
    for (LevelTab* tab : tabs) tab->visible = false;
    // needed is above the recorded count, so with counts of 0 or more it cannot be mistaken for
    // the 0 of an open page.
    destinationUnlocked = needed;
    return;
  }
  const StarsDocument shown = gs().title.lastStars.value_or(StarsDocument{});
  for (int k = 0; k < kTabs; ++k) {
    LevelTab& tab = *tabs[k];
    tab.visible = true;
    // Levels are numbered from 1 straight through the worlds, while the star list starts at 0: the
    // first tab of page 0 is level 1 and reads entry 0.
    tab.level = page * kLevelsPerWorld + k + 1;
    tab.stars = shown.stars[static_cast<std::size_t>(tab.level - 1)];
  }
  destinationUnlocked = 0;
}

void ControllerIntro::onPointerPressed() {
  tracking = true;
  pressX = rt().input().x;
  pressY = rt().input().y;
}

bool ControllerIntro::pointerTravelled() const {
  const InputState& in = rt().input();
  // Without tracking the press position is an old one and means nothing. A move of 60 across and
  // 80 down is exactly 100 and already counts.
  return tracking && std::hypot(in.x - pressX, in.y - pressY) >= kSwipeDistance;
}

// A swipe to the left brings the next world, to the right the one before,
// as the arrows do; none goes beyond the first or the last world.
void ControllerIntro::onPointerReleased() {
  const double dx = rt().input().x - pressX, dy = rt().input().y - pressY;
  // Asked before tracking is cleared, as pointerTravelled() answers false after that. A drag that
  // is mainly vertical, or exactly diagonal, turns no page.
  const bool swipe = pointerTravelled() && std::fabs(dx) > std::fabs(dy);
  tracking = false;
  if (!swipe) return;
  const int delta = dx < 0 ? +1 : -1;
  const int page = levelOffset + delta;
  if (page < 0 || page >= kNumWorlds) return;
  stepDestination(*this, delta);
}

void ControllerIntro::onUpdate() {
  driftBackground();
  // A share code handed in from outside opens the editor with it.
  if (std::optional<std::string> code = services().prompt.takeArrivedCode()) {
    gs().arrivedCode = std::move(*code);
    rt().gotoScreen(kRoomEditor);
  }
}

void ControllerIntro::driftBackground() {
  if (reducedMotion(*this)) return;  // the backdrop holds still
  bgx += bgdir;
  // bgx swings between 0 and kBgDriftMax, pinned to the bound at each turn; at 0.2 an update, one
  // crossing takes about 400 updates.
  if (bgx >= kBgDriftMax) {
    bgx = kBgDriftMax;
    bgdir = -bgdir;
  }
  if (bgx <= 0) {
    bgx = 0;
    bgdir = -bgdir;
  }
  auto& layers = screen().backgrounds();
  // The layers move at 1, 1.75 and 3 times bgx, which gives depth: at 80 they stand at -80, -140
  // and -240. Layer 0 is not moved.
  layers[1].xoffset = -bgx;
  layers[2].xoffset = -bgx * 14 / 8;
  layers[3].xoffset = -bgx * 24 / 8;
}

void ControllerIntro::onScreenEnd() {
  Audio& audio = services().audio;
  // With the music setting off, onCreate() starts no track, so the handle is checked before it is
  // stopped.
  if (audio.exists(gs().music)) audio.stop(gs().music);
}

// The arrows for the page, and its background: the world's own, or, on a
// locked world, image 0 at the front over what was there before.
void ControllerIntro::showPage() {
  for (auto* arrow : screen().all<BackwardDestination>()) arrow->visible = levelOffset != 0;
  for (auto* arrow : screen().all<ForwardDestination>())
    arrow->visible = levelOffset != kNumWorlds - 1;
  if (destinationUnlocked == 0)
    setLevelBackground(screen(), levelOffset);
  else
    screen().backgrounds()[3].image = spriteNamed("bg_0");
}

// The arrows and the background follow the page shown.
void ControllerIntro::onLate(DrawPass pass) {
  // Tied to a single pass, so that the page is not set up again for each of the others.
  if (pass == DrawPass::Shadow) showPage();
}

void ControllerIntro::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (destinationUnlocked == 0)
    drawOpenPage(canvas);
  else
    drawLockedPage(canvas);
  drawStarTotal(canvas);
}

void ControllerIntro::drawOpenPage(Canvas& canvas) const {
  DrawState& state = canvas.state();
  state.font = FontId::font48;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  draw_text_outline_grad(canvas, 487, 518, kOutline, kYellow, kOrange,
                         gs().destinations.at(static_cast<std::size_t>(levelOffset)).name);
}

void ControllerIntro::drawLockedPage(Canvas& canvas) const {
  DrawState& state = canvas.state();
  state.font = FontId::font48;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  draw_text_outline_grad(canvas, 487, 518, kOutline, kYellow, kOrange, "???");
  state.font = FontId::font36;
  draw_text_outline_grad(canvas, 480, 800, kOutline, kYellow, kOrange,
                         "Get more stars#to unlock#this destination");
  canvas.image({spriteNamed("spr_star_big"), 0, 480, 1000, 1, 1, 0, kWhite, 1});
  state.colour = kWhite;
  // A threshold of 30 with 22 stars shows 8. The current progress can already be past a threshold
  // that the title's recorded count has not met, hence the floor of 0.
  const int stillNeeded = std::max(0, destinationUnlocked - gs().progress.starsCount);
  draw_text_outline(canvas, 480, 1000, kOutline, numberText(stillNeeded));
}

void ControllerIntro::drawStarTotal(Canvas& canvas) const {
  const Sprite* star = spriteNamed("spr_star_big");
  // The black copy goes first, 10 px right and down, so that the star drawn next leaves only its
  // shadow showing.
  canvas.image({star, 0, 810, 440, 1, 1, -5, kBlack, 0.75});
  canvas.image({star, 0, 800, 430, 1, 1, -5, kWhite, 1});
  DrawState& state = canvas.state();
  state.font = FontId::font36;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  draw_text_outline_grad2(canvas, 798, 436, kOutline, -5, kWhite, kWhite,
                          numberText(gs().progress.starsCount));
}

void ControllerIntro::describe(Fields& out) const {
  out.number("levelOffset", levelOffset);
  // Tabs are reported by serial number and null ones are left out, so the list is empty when no
  // tabs were made.
  std::vector<double> tabSerials;
  for (const LevelTab* tab : tabs)
    if (tab != nullptr) tabSerials.push_back(static_cast<double>(tab->serial()));
  out.numbers("tabs", tabSerials);
  out.number("destinationUnlocked", destinationUnlocked);
  out.number("bgx", bgx);
  out.number("bgdir", bgdir);
  out.number("levelTargetStars", levelTargetStars);
  out.number("levelToAddStars", levelToAddStars);
  out.number("levelCurrStars", levelCurrStars);
}

}  // namespace bf
