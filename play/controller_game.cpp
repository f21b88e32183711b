#include "play/controller_game.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "play/hud.hpp"
#include "play/level.hpp"
#include "play/level_background.hpp"
#include "play/level_end.hpp"
#include "play/level_error.hpp"
#include "play/pause_panel.hpp"
#include "play/powerup.hpp"
#include "play/replay_run.hpp"
#include "shell/my_level_results.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"

namespace bf {

namespace {

// The level's best score as stored: in the stars document for the campaign,
// with My levels' own results for one of them; a test has none.
Score storedBest(Services& services, GameState& state) {
  if (state.levelSource == LevelSource::TestPlay) return 0;
  if (state.levelSource == LevelSource::MyLevel)
    return myLevelResult(services, state, state.levelNum).score;
  return state.progress.stars.bestScore(state.levelNum);
}

void resetPowerups(GameState& state) {
  state.powerUps = PowerUps{};
}

}  // namespace

// The start of a level attempt, in its fixed order.
void ControllerGame::onCreate() {
  GameState& state = gs();
  Services& s = services();
  noteAttemptStart(*this);
  state.difficultyStartTime = ms();
  if (state.settings.musicState) state.music = s.audio.play("music_1", true);
  s.ads.preloadInterstitial();
  setLevelBackground(screen(), worldOf(levelFileNumber(state.levelNum, state.numLevels)));
  particles_.clear();
  const std::optional<std::string> error = createLevel(screen());
  resetPowerups(state);
  resetRecord();
  resetBall(screen());
  makeBarPartType(barPartType_);
  barParts_ = &newEffectSystem();
  if (error)
    showLevelError(*error);
  else
    winIfNothingToBreak();
}

// A level built of bricks that never break, or that lie out of the ball's
// reach, could never be won by play: it is won as it stands.
void ControllerGame::winIfNothingToBreak() {
  if (nothingToBreak(screen())) winLevel(screen());
}

void ControllerGame::resetRecord() {
  won_ = false;
  savedStars_ = -1;
  savedScore_ = -1;
  record_ = PlayRecord{};
  record_.highscore = storedBest(services(), gs());
}

ParticleSystem& ControllerGame::newEffectSystem() {
  ParticleSystem& system = screen().createParticles();
  system.drawsItself = false;
  particles_.push_back(&system);
  return system;
}

void ControllerGame::onUpdate() {
  keepWinRecorded();
  const InputState& input = rt().input();
  // In play the back key pauses rather than leaves, so one stray press never
  // ends a level; so does the app going to the background. Over a panel
  // that ends the level it leaves, as that panel's "levels" does.
  if (input.back && won_) {
    recordResults(*this);
    return;
  }
  if (input.back && (!levelError_.empty() || screen().exists<GameOver>())) {
    rt().gotoScreen(screenAfterLevel(gs()));  // nothing to record
    return;
  }
  if (input.back || input.wentAway) {
    pausePlay(screen());
    return;
  }
  // Page Up and Page Down step through the campaign only.
  const bool desktop =
      services().device.kind() == DeviceKind::Desktop && gs().levelSource == LevelSource::Campaign;
  if (desktop && input.previousLevel) stepLevel(-1);
  if (desktop && input.nextLevel) stepLevel(+1);
  record_.pulseStar();
  if (gs().powerUps.ballTimer < ms()) gs().powerUps.ballSpeed = 2;
  record_.stepScore();
}

// Builds the level before or after this one, with the ball held on the bat
// and no power-up in force, as a fresh start does. The attempt starts its
// record afresh, so it can only ever record what was earned on the new level.
void ControllerGame::stepLevel(int delta) {
  endWonLevel();
  endLostLevel();
  GameState& state = gs();
  state.levelNum = levelFileNumber(state.levelNum + delta, state.numLevels);
  const std::optional<std::string> error = createLevel(screen());
  resetRecord();
  if (error) {
    showLevelError(*error);
    return;
  }
  clearLevelError();
  holdBallOnBat();
  winIfNothingToBreak();
}

// Stepping away under the Game Over panel: the loss is left unrecorded, as
// a step always leaves the attempt, and play goes on on the new level.
void ControllerGame::endLostLevel() {
  if (GameOver* panel = screen().first<GameOver>()) panel->remove();
}

// One ball, held on the bat; nothing falling, no power-up in force.
void ControllerGame::holdBallOnBat() {
  for (Powerup* falling : screen().all<Powerup>()) falling->remove();
  resetPowerups(gs());
  const std::vector<Ball*> balls = screen().all<Ball>();
  for (std::size_t i = 1; i < balls.size(); ++i) balls[i]->remove();
  if (balls.empty()) {
    const Bat* bat = screen().first<Bat>();
    screen().spawn<Ball>(bat != nullptr ? bat->x : 480, Bat::kY);
  } else {
    balls.front()->setFrameTimer(0, 0);  // no flight to land
  }
  resetBall(screen());
}

// Stepping away under the Level Complete panel: the won level is recorded
// with all its points shown, and the panel ends, with the stars and
// power-ups still falling, so nothing of the win reaches the level stepped
// to. The balls it stopped make way for a fresh serve.
void ControllerGame::endWonLevel() {
  GameWon* panel = screen().first<GameWon>();
  if (panel == nullptr) return;
  record_.showAllPoints();
  finishWin(*this);
  setFrameTimer(kRecordTimer, -1);  // the panel may have asked to go on already
  panel->remove();
  for (Powerup* falling : screen().all<Powerup>()) falling->remove();
  const std::vector<Ball*> balls = screen().all<Ball>();
  for (std::size_t i = 1; i < balls.size(); ++i) balls[i]->remove();
  if (!balls.empty()) balls.front()->setFrameTimer(0, 0);  // no flight to land
  resetBall(screen());
}

// A level that cannot be played shows why, and nothing moves under it.
void ControllerGame::showLevelError(const std::string& message) {
  levelError_ = message;
  for (Ball* ball : screen().all<Ball>()) ball->remove();
  if (LevelError* shown = screen().first<LevelError>()) {
    shown->message = message;
    return;
  }
  screen().spawn<LevelError>(0, 0).message = message;
}

// After stepping from a level that could not be loaded to one that could,
// the serve starts again.
void ControllerGame::clearLevelError() {
  if (levelError_.empty()) return;
  levelError_.clear();
  if (LevelError* shown = screen().first<LevelError>()) shown->remove();
  if (!screen().exists<Ball>()) {
    const Bat* bat = screen().first<Bat>();
    screen().spawn<Ball>(bat != nullptr ? bat->x : 480, Bat::kY);
  }
  resetBall(screen());
}

void ControllerGame::recordWin() {
  won_ = true;
  keepWinRecorded();
}

void ControllerGame::keepWinRecorded() {
  if (!won_ || (record_.levelStars <= savedStars_ && record_.gamescore <= savedScore_)) return;
  saveWin(*this);
  savedStars_ = record_.levelStars;
  savedScore_ = record_.gamescore;
}

void ControllerGame::recordNextFrame() {
  setFrameTimer(kRecordTimer, 1);
}

void ControllerGame::recordNow() {
  setFrameTimer(kRecordTimer, -1);
  recordResults(*this);
}

void ControllerGame::onTimer(int index) {
  if (index == kRecordTimer) recordResults(*this);
}

void ControllerGame::onScreenEnd() {
  Audio& audio = services().audio;
  if (audio.exists(gs().music)) audio.stop(gs().music);
}

// As the HUD is drawn, the best score catches up and the bar sparkles;
// then spent effect systems go, except the bar's sparkles, which last as
// long as the screen.
void ControllerGame::onLate(DrawPass pass) {
  if (pass == DrawPass::Overlay && levelError_.empty()) {
    record_.catchUpBest();
    sparkleBar(record_, services().random, barParts_, barPartType_);
  }
  if (pass != DrawPass::OverlayEnd) return;
  for (std::size_t i = particles_.size(); i-- > 0;) {
    ParticleSystem* system = particles_[i];
    if (system->liveCount() == 0 && system != barParts_) {
      screen().discard(*system);
      particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void ControllerGame::drawOverlay(const DrawView& view) const {
  if (levelError_.empty()) drawHud(*this, view);
}

// The screen's effect systems, newest first.
void ControllerGame::drawOverlayEnd(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  for (std::size_t i = particles_.size(); i-- > 0;) particles_[i]->draw(canvas);
}

void ControllerGame::describe(Fields& out) const {
  out.number("particles", static_cast<double>(particles_.size()));
  record_.describe(out);
  out.text("levelError", levelError_);
}

}  // namespace bf
