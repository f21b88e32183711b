#include "tests/reliability/soak_player.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "editor/button_load.hpp"
#include "editor/button_save.hpp"
#include "editor/editor_brick.hpp"
#include "editor/editor_select.hpp"
#include "editor/goto_game.hpp"
#include "editor/palette_tools.hpp"
#include "editor/shift_button.hpp"
#include "editor/slider.hpp"
#include "levelselect/backward_destination.hpp"
#include "levelselect/controller_intro.hpp"
#include "levelselect/forward_destination.hpp"
#include "levelselect/goto_editor.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/music_toggle.hpp"
#include "levelselect/ratemeapp.hpp"
#include "levelselect/rateno.hpp"
#include "levelselect/rateyes.hpp"
#include "levelselect/sound_toggle.hpp"
#include "play/ball.hpp"
#include "play/brick.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "play/level_error.hpp"
#include "shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf::reliability {

namespace {

constexpr long kRevealLimit = 3000;    // frames; a reveal takes a few hundred
constexpr long kLevelLimit = 36000;    // ten minutes of play, then the player gives up
constexpr long kSlipFrames = 1500;     // the bat left alone: the ball is usually lost
constexpr long kIdleLimit = 600;       // frames a screen may stay after the player has moved on
constexpr int kFirstRatePromptIn = 2;  // title visits before the first prompt
constexpr double kFieldLeft = 80, kFieldRight = 880, kFieldTop = 246, kFieldBottom = 1246;

// The frame at which the current screen started: one number per visit.
long screenStart(Runtime& runtime) {
  return runtime.frames() - runtime.screen().frame();
}

// Whether the title's controller still has a step of its reveal to come.
bool revealRunning(const Screen& screen) {
  const ControllerIntro* controller = screen.first<ControllerIntro>();
  if (controller == nullptr) return false;
  for (int i = 0; i < Entity::kTimers; ++i)
    if (controller->frameTimer(i) >= 0) return true;
  return false;
}

const EditorSelect* paletteCell(const Screen& screen, int tool) {
  for (const EditorSelect* cell : screen.all<EditorSelect>())
    if (cell->index == tool) return cell;
  return nullptr;
}

template <class T>
const T* visibleFirst(const Screen& screen) {
  for (const T* e : screen.all<T>())
    if (e->visible) return e;
  return nullptr;
}

}  // namespace

SoakPlayer::SoakPlayer(long frames, std::uint64_t seed, bool verbose, std::pair<int, int> levels)
    : RunDriver(frames, seed, false, levels, false), verbose_(verbose) {}

void SoakPlayer::run() {
  writeSettings(dir(), 1, ControllerIntro::kRatePromptAt - kFirstRatePromptIn);
  launch();
  std::pair<long, long> handled{-1, -1};  // the launch and the screen visit last played
  long idle = 0;
  while (!done()) {
    const std::string name = screenName();
    const std::pair<long, long> visit{launches(), screenStart(game().runtime())};
    const bool playable = name == kRoomIntro || name == kRoomMainGame || name == kRoomEditor;
    if (visit == handled && playable && ++idle > kIdleLimit) {
      fault("the game stayed on " + name + " after the player's last move");
      handled = {-1, -1};  // the player tries again
    }
    if (visit == handled || !playable) {
      step();
      continue;
    }
    handled = visit;
    idle = 0;
    if (name == kRoomIntro) visitTitle();
    if (name == kRoomMainGame) playLevel();
    if (name == kRoomEditor) visitEditor();
  }
  finish();
}

// --- The title -------------------------------------------------------------

void SoakPlayer::visitTitle() {
  ++counts_.titleVisits;
  if (!warmedUp_ && frames() > budget() / 10) {
    bounds().warmedUp();
    warmedUp_ = true;
  }
  watchReveal();
  if (screen().exists<RateMeApp>()) answerRatePrompt();
  if (chance(0.15)) browsePages();
  if (chance(0.05)) toggleAudio();
  if (--visitsUntilRestart_ <= 0) {
    visitsUntilRestart_ = random().integer(15, 35);
    launch();
    return;
  }
  const bool owed = coverage().visits("a My level played") == 0;
  if (counts_.myLevelsSaved > 0 && (owed || chance(0.05))) {
    if (!errands().playAMyLevel(random().integer(60, 600)) && !done())
      fault("a level of My levels could not be played");
    errands().toTitle();
    return;  // the title again, as a new visit
  }
  if (--visitsUntilEditor_ <= 0) {
    visitsUntilEditor_ = random().integer(4, 12);
    openEditor();
    return;
  }
  if (!tapHighestOpenTab()) fault("the title showed no open level to play");
}

// Mostly the player watches the new progress appear; sometimes taps on.
void SoakPlayer::watchReveal() {
  if (!screen().exists<ControllerIntro>()) return fault("the title has no controller");
  if (chance(0.1)) {
    wait(random().integer(0, 40));
    return;
  }
  for (long i = 0; i < kRevealLimit && revealRunning(screen()); ++i)
    if (!step()) return;
  if (revealRunning(screen())) fault("the title's reveal never ended");
  wait(random().integer(5, 30));
}

void SoakPlayer::answerRatePrompt() {
  ++counts_.ratePrompts;
  if (!wait(random().integer(10, 60))) return;
  const bool yes = chance(0.2);
  Entity* button = yes ? static_cast<Entity*>(screen().first<RateYes>())
                       : static_cast<Entity*>(screen().first<RateNo>());
  if (button == nullptr) return fault("the rate prompt has no buttons");
  counts_.ratedYes += yes;
  if (!tap(centreOf(*button))) return;
  if (screen().exists<RateMeApp>()) fault("the rate prompt stayed up after an answer");
  wait(random().integer(5, 20));
}

void SoakPlayer::browsePages() {
  const int forward = random().integer(1, 4);
  for (int i = 0; i < forward; ++i) {
    if (auto* arrow = visibleFirst<ForwardDestination>(screen()))
      if (!tap(centreOf(*arrow))) return;
    if (!wait(random().integer(5, 40))) return;
  }
  const int back = random().integer(0, forward);
  for (int i = 0; i < back; ++i) {
    if (auto* arrow = visibleFirst<BackwardDestination>(screen()))
      if (!tap(centreOf(*arrow))) return;
    if (!wait(random().integer(5, 40))) return;
  }
}

// Switches one of the toggles and, a little later, back.
void SoakPlayer::toggleAudio() {
  Entity* toggle = chance(0.5) ? static_cast<Entity*>(screen().first<MusicToggle>())
                               : static_cast<Entity*>(screen().first<SoundToggle>());
  if (toggle == nullptr) return fault("the title has no audio toggles");
  const Point p = centreOf(*toggle);
  if (tap(p) && wait(random().integer(10, 60))) tap(p);
}

// The highest level open on the page shown; on a page without one, the
// player goes back a page and looks again.
bool SoakPlayer::tapHighestOpenTab() {
  for (int page = 0; page < kNumWorlds; ++page) {
    LevelTab* best = nullptr;
    for (LevelTab* tab : screen().all<LevelTab>())
      if (tab->visible && tab->level <= state().progress.levelReached &&
          (!best || tab->level > best->level))
        best = tab;
    if (best != nullptr) return tap(centreOf(*best)) || done();
    auto* back = visibleFirst<BackwardDestination>(screen());
    if (back == nullptr || !tap(centreOf(*back)) || !wait(10)) return done();
  }
  return false;
}

void SoakPlayer::openEditor() {
  GotoEditor* button = screen().first<GotoEditor>();
  if (button == nullptr) return fault("the title has no editor button");
  tap(centreOf(*button));
}

// --- Play ------------------------------------------------------------------

void SoakPlayer::playLevel() {
  ++counts_.attempts;
  counts_.levelsSeen.insert(levelFileNumber(state().levelNum, state().numLevels));
  if (!wait(random().integer(10, 60))) return;
  const int here = levelFileNumber(state().levelNum, state().numLevels);
  const int target = stepTarget(here);
  if (target != here || chance(0.2)) stepLevels(target);
  autoplayToTheEnd();
}

// Page Up and Page Down: a few levels away and back, or the short way round to a
// level not played yet.
void SoakPlayer::stepLevels(int target) {
  const int from = levelFileNumber(state().levelNum, state().numLevels);
  int delta = (target - from + kNumLevels) % kNumLevels;
  if (delta > kNumLevels / 2) delta -= kNumLevels;
  const int detour = delta == 0 ? random().integer(1, 3) : 0;
  const bool rightFirst = chance(0.5);
  std::vector<bool> rights(static_cast<std::size_t>(detour), rightFirst);
  rights.insert(rights.end(), static_cast<std::size_t>(detour), !rightFirst);
  rights.insert(rights.end(), static_cast<std::size_t>(std::abs(delta)), delta > 0);
  for (const bool right : rights) {
    game().key(right ? "pagedown" : "pageup");
    if (!wait(random().integer(1, 8))) return;
    ++counts_.levelSteps;
    counts_.levelsSeen.insert(levelFileNumber(state().levelNum, state().numLevels));
  }
}

// A level already played mostly makes way for the first one not played
// yet; once all have been played, now and then for any level.
int SoakPlayer::stepTarget(int here) {
  if (coverage().wantsLevel(here) || chance(0.2)) return here;
  if (const int next = coverage().nextLevel()) return next;
  return chance(0.5) ? random().integer(1, kNumLevels) : here;
}

// The frames an attempt may take before the player gives up: ten minutes,
// or less when the levels still to play need the frames left, less what
// the title, the editor and the steps have taken so far between attempts.
long SoakPlayer::levelAllowance() {
  long owed = 1;
  for (int level = 1; level <= kNumLevels; ++level) owed += coverage().wantsLevel(level);
  const long between = counts_.attempts > 1 ? (frames() - levelFrames_) / counts_.attempts : 600;
  return std::clamp((budget() - frames()) / owed - between, 240L, kLevelLimit);
}

// The bot plays; now and then the player takes over and lets the ball go,
// gives up, or leaves while the Level Complete panel is up.
void SoakPlayer::autoplayToTheEnd() {
  const int level = state().levelNum;
  counts_.levelsPlayed.insert(levelFileNumber(level, state().numLevels));
  coverage().reached(levelFileNumber(level, state().numLevels));
  const long started = frames();
  bool won = false, lost = false, gaveUp = false;
  const long allowance = levelAllowance();
  const long giveUpAt = chance(0.04) ? random().integer(100, 3000) : allowance;
  const bool pauseOwed = coverage().visits("pause panel") == 0;
  const long pauseAt = pauseOwed || chance(0.15) ? random().integer(30, 600) : -1;
  const long slipAt = chance(0.1) ? random().integer(200, 3000) : -1;
  const bool backOnPanel = chance(0.05);
  game().setAutoplay(true);
  for (long f = 0; screenName() == kRoomMainGame; ++f) {
    if (f == slipAt) {
      game().setAutoplay(false);
      game().release(chance(0.5) ? 100 : 860, 1500);
    }
    if (f == pauseAt && !errands().pauseAndResume() && !done() && screenName() == kRoomMainGame &&
        !screen().exists<GameWon>() && !screen().exists<GameOver>() &&
        !screen().exists<LevelError>())
      fault("the pause panel did not open and resume play");
    if (!step()) break;
    won = won || screen().exists<GameWon>();
    lost = lost || screen().exists<GameOver>();
    const bool broken = screen().exists<LevelError>();
    if (verbose_ && f == allowance && allowance == kLevelLimit) describeStuckLevel();
    if ((won && backOnPanel && !gaveUp) || f == giveUpAt || broken) {
      if (broken)
        game().key("back");
      else
        test::leaveLevel(game());
      gaveUp = true;
    }
    if (slipAt >= 0 && f == slipAt + kSlipFrames) game().setAutoplay(true);
  }
  game().setAutoplay(false);
  game().release(480, 1500);
  levelFrames_ += frames() - started;
  const char* outcome = won && !gaveUp ? "won" : lost && !gaveUp ? "lost" : "left";
  if (verbose_) std::printf("level %2d: %s after %ld frames\n", level, outcome, frames() - started);
  if (done()) return;
  if (won && !gaveUp) {
    ++counts_.levelsWon;
    if (state().progress.levelReached < level + 1)
      fault("a recorded win did not open the next level");
  } else if (lost && !gaveUp) {
    ++counts_.levelsLost;
  } else {
    ++counts_.levelsLeft;
  }
}

// What is left of a level the bot could not finish, for the log.
void SoakPlayer::describeStuckLevel() {
  std::printf("level %d not finished after %ld frames; brickCount %d\n", state().levelNum,
              kLevelLimit, state().brickCount);
  for (const Brick* brick : screen().all<Brick>())
    if (brick->countable() || brick->hidden())
      std::printf("  brick at %.0f,%.0f type %d effect \"%s\" hp %d\n", brick->x, brick->y,
                  brick->type, std::string(effectCode(brick->effect)).c_str(), brick->hp);
  for (const Ball* ball : screen().all<Ball>())
    std::printf("  ball at %.1f,%.1f going %.3f,%.3f speed %.0f\n", ball->x, ball->y, ball->dx,
                ball->dy, ball->spd);
}

// --- The editor ------------------------------------------------------------

// A few edits, then "play" back to the title. A stroke may end on a button
// and leave the editor early, as a finger would.
void SoakPlayer::visitEditor() {
  ++counts_.editorVisits;
  auto inEditor = [this] { return !done() && screenName() == kRoomEditor; };
  if (!wait(random().integer(5, 30))) return;
  if (chance(0.3)) loadLevel();
  const int strokes = random().integer(1, 4);
  for (int i = 0; i < strokes && inEditor(); ++i) paintStroke();
  if (inEditor() && chance(0.5)) pressBricks();
  if (inEditor() && chance(0.3)) dragSlider();
  if (inEditor() && chance(0.2))
    if (ShiftButton* shift = pickOne(screen().all<ShiftButton>())) tap(centreOf(*shift));
  if (inEditor() && (coverage().visits("undo") == 0 || chance(0.3))) errands().undoRedo();
  if (inEditor() && (coverage().visits("share") == 0 || chance(0.2))) errands().shareAndLoadBack();
  if (inEditor() && (coverage().visits("test-play") == 0 || chance(0.2)))
    errands().testPlay(random().integer(60, 600));
  if (inEditor() && (coverage().visits("a My level played") == 0 || chance(0.3))) saveLevel();
  if (!inEditor()) return;
  GotoGame* play = screen().first<GotoGame>();
  if (play == nullptr) return fault("the editor has no play button");
  game().prompt().queueAnswer("yes");  // to leave changes unsaved
  tap(centreOf(*play));
  game().prompt().clearAnswers();
}

// One tool chosen from the palette, then the finger drawn across the grid.
void SoakPlayer::paintStroke() {
  const EditorSelect* cell = paletteCell(screen(), random().integer(0, kPaintTools - 1));
  if (cell == nullptr) return fault("the editor's palette is missing a cell");
  if (!tap(centreOf(*cell))) return;
  Point p{random().real(kFieldLeft, kFieldRight), random().real(kFieldTop, kFieldBottom)};
  game().press(p.x, p.y);
  const int moves = random().integer(5, 25);
  for (int i = 0; i < moves; ++i) {
    if (!step()) return;
    p.x = std::clamp(p.x + random().real(-60, 60), 0.0, 960.0);
    p.y = std::clamp(p.y + random().real(-40, 40), 0.0, 1600.0);
    game().move(p.x, p.y);
  }
  game().release(p.x, p.y);
  step();
}

// A colour or effect tool on a few of the bricks.
void SoakPlayer::pressBricks() {
  const EditorSelect* cell = paletteCell(screen(), random().integer(kPaintTools, kToolCount - 1));
  if (cell == nullptr || !tap(centreOf(*cell))) return;
  const int presses = random().integer(1, 5);
  for (int i = 0; i < presses; ++i) {
    EditorBrick* brick = pickOne(screen().all<EditorBrick>());
    if (brick == nullptr || !tap(centreOf(*brick))) return;
  }
}

void SoakPlayer::dragSlider() {
  Slider* slider = pickOne(screen().all<Slider>());
  if (slider == nullptr) return fault("the editor has no sliders");
  Point p = centreOf(*slider);
  game().press(p.x, p.y);
  const double by = random().real(-30, 30);
  for (int i = 0; i < 10; ++i) {
    if (!step()) return;
    p.x += by;
    game().move(p.x, p.y);
  }
  game().release(p.x, p.y);
  step();
}

void SoakPlayer::loadLevel() {
  ButtonLoad* load = screen().first<ButtonLoad>();
  if (load == nullptr) return fault("the editor has no load button");
  const std::size_t asked = game().prompt().captions().size();
  game().prompt().queueAnswer("c" + std::to_string(random().integer(1, kNumLevels)));
  tap(centreOf(*load));
  if (game().prompt().captions().size() == asked) fault("the load button asked for no level");
}

// Saved as one of My levels; an empty grid is not saved at all.
void SoakPlayer::saveLevel() {
  ButtonSave* save = screen().first<ButtonSave>();
  if (save == nullptr) return fault("the editor has no save button");
  const bool empty = !screen().exists<EditorBrick>();
  const std::string name = "my-level-" + std::to_string(random().integer(1000, 1099)) + ".dat";
  const std::size_t asked = game().prompt().captions().size();
  game().prompt().queueAnswer(name.substr(9, 4));
  game().prompt().queueAnswer("yes");  // to replace the level if it exists
  tap(centreOf(*save));
  game().prompt().clearAnswers();
  const bool prompted = game().prompt().captions().size() > asked;
  if (empty && prompted) return fault("the save button offered to save an empty grid");
  if (empty) return;
  if (!prompted) return fault("the save button asked nothing");
  if (!dir().exists(name)) return fault("the editor did not save " + name);
  ++counts_.myLevelsSaved;
}

}  // namespace bf::reliability
