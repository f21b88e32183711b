/*
 * Lends the live game to a recorded run and then puts its state back. watchReplay checks the
 * replay, copies the game's state into a Watching, sets the level and clock, and starts playback
 * with control handling the live input; stopWatching undoes this. While s.watching is set it bars
 * a second start, makes the banner draw and take taps, and holds both the copy to give back and
 * the screen to return to.
 */
#include "play/replay_watch.hpp"

#include "engine/canvas.hpp"
#include "play/level.hpp"
#include "shell/game_state.hpp"
#include "shell/screens.hpp"
#include "ui/finger.hpp"
#include "ui/panel_button.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kTop = 1440, kBottom = kTop + kFingerTarget;
// In the order of the banner's first three buttons, as drawOverlayEnd looks speeds up by button
// index.
constexpr int kSpeeds[] = {1, 2, 4};

GameState& stateOf(Runtime& rt) {
  return static_cast<GameState&>(rt.app());
}

// This list and the one in giveBack must match: a field missing from either keeps whatever the
// replay did to it.
void keep(GameState& s, GameState::Watching& w) {
  w.progress = s.progress;
  w.settings = s.settings;
  w.title = s.title;
  w.saves = s.saves;
  w.editor = s.editor;
  w.levelNum = s.levelNum;
  w.numLevels = s.numLevels;
  w.levelSource = s.levelSource;
  w.testLayout = s.testLayout;
  w.playClock = s.playClock;
  w.powerUps = s.powerUps;
  w.brickCount = s.brickCount;
  w.difficultyStartTime = s.difficultyStartTime;
  w.attempt = s.attempt;
  w.lastRun = s.lastRun;
}

void giveBack(GameState& s, const GameState::Watching& w) {
  s.progress = w.progress;
  s.settings = w.settings;
  s.title = w.title;
  s.saves = w.saves;
  s.editor = w.editor;
  s.levelNum = w.levelNum;
  s.numLevels = w.numLevels;
  s.levelSource = w.levelSource;
  s.testLayout = w.testLayout;
  s.playClock = w.playClock;
  s.powerUps = w.powerUps;
  s.brickCount = w.brickCount;
  s.difficultyStartTime = w.difficultyStartTime;
  s.attempt = w.attempt;
  s.lastRun = w.lastRun;
}

// The live input while a replay plays: the banner's buttons and the back key.
void control(Runtime& rt, const InputState& live) {
  if (live.back) return stopWatching(rt);
  // Buttons act when the finger or mouse lets go, not on the press.
  if (!live.released) return;
  for (const auto& [button, box] : ReplayBanner::buttons()) {
    if (!box.contains(live.x, live.y)) continue;
    switch (button) {
      case ReplayBanner::Button::Normal:
        return rt.setPlaybackSpeed(1);
      case ReplayBanner::Button::Double:
        return rt.setPlaybackSpeed(2);
      case ReplayBanner::Button::Quadruple:
        return rt.setPlaybackSpeed(4);
      case ReplayBanner::Button::Pause:
        // The speed before a pause is not remembered: paused at 4x, the run goes on at 1x.
        return rt.setPlaybackSpeed(rt.playbackSpeed() == 0 ? 1 : 0);
      case ReplayBanner::Button::Back:
        return stopWatching(rt);
    }
  }
}

// Whether the level the replay names still holds what it held.
std::optional<std::string> mismatch(Runtime& rt, const Replay& r) {
  if (r.rules != kRulesVersion)
    return "This replay was recorded under other rules of play (version " +
           std::to_string(r.rules) + "); it cannot be played";
  if (r.myLevel) return std::nullopt;  // it carries its level
  if (r.level < 1 || r.level > kNumLevels) return "This replay names no campaign level";
  // The level's records are encoded again and hashed, to compare with the layout hash stored in
  // the replay. A level that cannot be read is refused with the same message.
  const LevelFile now = readLevel(rt.services(), stateOf(rt), r.level);
  if (now.error || layoutHashOf(encodeLevel(now.records)) != r.layoutHash)
    return "Campaign level " + std::to_string(r.level) +
           " has changed since this replay was recorded; it cannot be played";
  return std::nullopt;
}

}  // namespace

// Both refusals come before any state changes, so a replay that cannot play leaves the game as it
// was.
std::optional<std::string> watchReplay(Runtime& rt, const Replay& replay,
                                       const std::string& returnScreen) {
  if (auto why = mismatch(rt, replay)) {
    rt.services().log.warn(*why);
    return why;
  }
  GameState& s = stateOf(rt);
  // A second start would copy state the first replay had already changed, and the player's own
  // would be lost.
  if (s.watching) return "A replay is playing already";
  GameState::Watching w;
  // Must come before the level and clock are set below, or the copy would hold the replay's
  // values.
  keep(s, w);
  w.replay = replay;
  w.returnScreen = returnScreen;
  s.watching = std::move(w);
  s.levelSource = replay.myLevel ? LevelSource::MyLevel : LevelSource::Campaign;
  s.levelNum = replay.level;
  s.numLevels = kNumLevels;
  if (replay.myLevel) s.replayLayout = replay.layout;
  // The clock takes the parts noted at the start of the recorded attempt, in place of the live
  // ones.
  s.playClock =
      PauseClock::from({replay.clockPaused, replay.clockPausedAt, replay.clockPausedTotal});
  rt.playBack(replay.visit, kRoomMainGame, control);
  rt.services().log.info("Watching a replay of " +
                         std::string(replay.myLevel ? "My level " : "level ") +
                         std::to_string(replay.level));
  return std::nullopt;
}

// Gives back either the decoder's error or watchReplay's reason; nothing means the replay has
// started.
std::optional<std::string> watchReplayText(Runtime& rt, std::string_view text,
                                           const std::string& returnScreen) {
  const ReplayRead read = looksLikeReplayCode(text) ? decodeReplayCode(text) : decodeReplay(text);
  if (!read.replay) {
    rt.services().log.warn(read.error);
    return read.error;
  }
  return watchReplay(rt, *read.replay, returnScreen);
}

void stopWatching(Runtime& rt) {
  GameState& s = stateOf(rt);
  // Playback stops even when no replay is being watched; the rest needs the kept state.
  rt.stopPlayback();
  if (!s.watching) return;
  // Copied out because the reset below destroys the string along with the rest of the Watching.
  const std::string back = s.watching->returnScreen;
  giveBack(s, *s.watching);
  s.watching.reset();
  s.replayLayout.reset();
  rt.gotoScreen(back);
}

// Drawing, taps and tapTargets share these boxes, so what is seen is what answers. The order
// matters: the labels and kSpeeds are matched to it by index.
const std::array<std::pair<ReplayBanner::Button, Rect>, 5>& ReplayBanner::buttons() {
  static const std::array<std::pair<Button, Rect>, 5> list = {{
      {Button::Normal, {32, kTop, 182, kBottom}},
      {Button::Double, {206, kTop, 356, kBottom}},
      {Button::Quadruple, {380, kTop, 530, kBottom}},
      {Button::Pause, {554, kTop, 734, kBottom}},
      {Button::Back, {758, kTop, 928, kBottom}},
  }};
  return list;
}

void ReplayBanner::tapTargets(std::vector<Rect>& out) const {
  if (!gs().watching) return;
  for (const auto& entry : buttons()) out.push_back(entry.second);
}

void ReplayBanner::drawOverlayEnd(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const GameState& s = gs();
  if (!s.watching) return;
  const Runtime& runtime = rt();
  const int speed = runtime.playbackSpeed();
  drawPanelPlate(canvas, {20, kTop - 70, 940, kBottom + 20});
  DrawState& st = canvas.state();
  st.font = FontId::font24;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  st.colour = kWhite;
  st.alpha = 1;
  std::string line = "replay";
  if (runtime.playbackEnded()) {
    // Empty until endAttempt's check has run, so a playback that stops before the attempt ends
    // says only "replay over".
    const auto& ended = s.watching->endedAsRecorded;
    line = !ended   ? "replay over"
           : *ended ? "replay over: it ended as it was played"
                    : "replay over: it went another way";
  }
  draw_text_outline(canvas, 480, kTop - 34, 2, line);
  const char* labels[] = {"1x", "2x", "4x", speed == 0 ? "play" : "pause", "back"};
  for (std::size_t i = 0; i < buttons().size(); ++i) {
    // Pause and back, at 3 and 4, are always lit, and testing i first keeps kSpeeds from being
    // read past its three entries. While paused the speed is 0, so none of the speed buttons is
    // lit.
    const bool lit = i > 2 || speed == kSpeeds[i];
    drawPanelButton(canvas, buttons()[i].second, labels[i], lit);
  }
}

}  // namespace bf
