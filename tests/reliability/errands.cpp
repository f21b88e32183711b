/*
 * Plays the game from outside, with taps, keys and queued prompt answers, and judges each errand
 * by the screen, state or layout text it finds afterwards. An errand first checks that it stands
 * on the right screen with the entities it needs, and gives up with false otherwise. Frames pass
 * only through the run driver. Undo, redo and share are counted here once their result is
 * confirmed; the other places are left for Coverage to observe.
 */
#include "tests/reliability/errands.hpp"

#include "editor/button_load.hpp"
#include "editor/button_save.hpp"
#include "editor/button_share.hpp"
#include "editor/button_test.hpp"
#include "editor/editor_brick.hpp"
#include "editor/editor_control.hpp"
#include "editor/editor_select.hpp"
#include "editor/goto_game.hpp"
#include "levelselect/goto_editor.hpp"
#include "levelselect/goto_my_levels.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/my_level_action.hpp"
#include "levelselect/my_levels_button.hpp"
#include "play/level.hpp"
#include "play/pause_panel.hpp"
#include "shell/screens.hpp"
#include "tests/reliability/run_driver.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf::reliability {

namespace {

using Action = PausePanel::Action;

Point middle(const Rect& box) {
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

}  // namespace

bool Errands::onScreen(const char* name) {
  return run_.screenName() == name;
}

// The screen is checked before each step, so one that is already there costs no frame, and once
// more at the end for an arrival on the last frame.
bool Errands::waitForScreen(const char* name, long frames) {
  for (long i = 0; i < frames && !onScreen(name); ++i)
    if (!run_.step()) return false;
  return onScreen(name);
}

// Makes one move per round and then waits, because the way back can take several: leaving a
// test-play leads to the editor, which a later round leaves in turn. On a screen with no move of
// its own the round just waits.
bool Errands::toTitle() {
  for (int tries = 0; tries < 6 && !run_.done(); ++tries) {
    if (onScreen(kRoomIntro)) return true;
    run_.game().setAutoplay(false);
    if (onScreen(kRoomMainGame)) {
      if (!run_.screen().exists<PausePanel>()) run_.game().key("back");
      run_.step();
      // Looked up again because the panel appears only after the key has had a frame to act.
      if (run_.screen().exists<PausePanel>())
        run_.tap(middle(PausePanel::button(Action::Levels).box));
    } else if (onScreen(kRoomEditor)) {
      if (GotoGame* play = run_.screen().first<GotoGame>()) {
        run_.game().prompt().queueAnswer("yes");  // to leave changes unsaved
        run_.tap(centreOf(*play));
        // The question comes only with unsaved changes. A "yes" left in the queue would answer
        // some later prompt.
        run_.game().prompt().clearAnswers();
      }
    } else if (onScreen(kRoomMyLevels)) {
      run_.game().key("back");
    }
    run_.wait(30);
  }
  return onScreen(kRoomIntro);
}

bool Errands::pauseAndResume() {
  if (!onScreen(kRoomMainGame) || run_.screen().exists<PausePanel>()) return false;
  run_.game().key("back");
  if (!run_.step() || !run_.screen().exists<PausePanel>()) return false;
  const Point music = middle(PausePanel::button(Action::Music).box);
  // Two taps put the music setting back as it was. The random wait varies how long the game stays
  // paused.
  if (!run_.wait(run_.random().integer(5, 40)) || !run_.tap(music) || !run_.tap(music))
    return false;
  if (!run_.tap(middle(PausePanel::button(Action::Resume).box))) return false;
  return !run_.screen().exists<PausePanel>();
}

bool Errands::stepTo(int level) {
  GameState& state = run_.state();
  // The level is read afresh each round, so a key press without effect costs only a round. The
  // limit leaves more rounds than the shorter way round needs.
  for (int i = 0; i < kNumLevels && onScreen(kRoomMainGame); ++i) {
    if (state.levelSource != LevelSource::Campaign) return false;
    const int here = levelFileNumber(state.levelNum, state.numLevels);
    if (here == level) return true;
    // The way forward round the ring of levels, kept from going negative by the added count. With
    // 10 levels, 9 to 2 gives 3, so Page Down; 2 to 9 gives 7, more than half, so Page Up.
    const int ahead = (level - here + kNumLevels) % kNumLevels;
    run_.game().key(ahead <= kNumLevels / 2 ? "pagedown" : "pageup");
    if (!run_.wait(run_.random().integer(1, 4))) return false;
  }
  return false;
}

bool Errands::playAMyLevel(long frames) {
  GotoMyLevels* open = run_.screen().first<GotoMyLevels>();
  if (!onScreen(kRoomIntro) || open == nullptr) return false;
  if (!run_.tap(centreOf(*open)) || !waitForScreen(kRoomMyLevels)) return false;
  MyLevelAction* play = nullptr;
  // Takes the first visible Play action that has a level; the test for null keeps later ones from
  // replacing it.
  for (MyLevelAction* a : run_.screen().all<MyLevelAction>())
    if (a->visible && a->level > 0 && a->does == MyLevelAction::Does::Play && play == nullptr)
      play = a;
  if (play == nullptr) return false;  // none saved yet
  if (!run_.tap(centreOf(*play)) || !waitForScreen(kRoomMainGame, 30)) return false;
  return playAWhileAndLeave(frames);
}

bool Errands::playAWhileAndLeave(long frames) {
  if (!onScreen(kRoomMainGame)) return false;
  run_.game().setAutoplay(true);
  for (long i = 0; i < frames && onScreen(kRoomMainGame); ++i)
    if (!run_.step()) return false;
  run_.game().setAutoplay(false);
  if (!onScreen(kRoomMainGame)) return true;  // the level ended first
  test::leaveLevel(run_.game());
  // Checks only that play was left, since where that leads depends on how the level was started;
  // testPlay waits for the editor itself.
  return run_.wait(2) && !onScreen(kRoomMainGame);
}

bool Errands::openEditor() {
  GotoEditor* button = run_.screen().first<GotoEditor>();
  if (!onScreen(kRoomIntro) || button == nullptr) return false;
  return run_.tap(centreOf(*button)) && waitForScreen(kRoomEditor);
}

bool Errands::playCampaign() {
  if (!onScreen(kRoomIntro)) return false;
  // The first visible tab within the progress reached decides the result: if its tap or the change
  // of screen fails, no other tab is tried.
  for (LevelTab* tab : run_.screen().all<LevelTab>())
    if (tab->visible && tab->level <= run_.state().progress.levelReached)
      return run_.tap(centreOf(*tab)) && waitForScreen(kRoomMainGame, 60) &&
             run_.state().levelSource == LevelSource::Campaign;
  return false;
}

bool Errands::saveAs(int level) {
  ButtonSave* save = run_.screen().first<ButtonSave>();
  if (!onScreen(kRoomEditor) || save == nullptr || !run_.screen().exists<EditorBrick>())
    return false;
  run_.game().prompt().queueAnswer(std::to_string(level));
  run_.game().prompt().queueAnswer("yes");  // to replace it
  const bool tapped = run_.tap(centreOf(*save));
  // Saving to a free level leaves the second answer unused, and it must not reach the next prompt.
  run_.game().prompt().clearAnswers();
  // The tap alone proves nothing, as the save may have been refused; it counts once the editor
  // holds no unsaved changes.
  return tapped && run_.screen().first<EditorControl>() != nullptr &&
         !run_.screen().first<EditorControl>()->unsaved();
}

bool Errands::undoRedo() {
  EditorControl* control = run_.screen().first<EditorControl>();
  if (!onScreen(kRoomEditor) || control == nullptr) return false;
  EditorSelect* brickTool = nullptr;
  for (EditorSelect* cell : run_.screen().all<EditorSelect>())
    if (cell->index == 0) brickTool = cell;
  if (brickTool == nullptr || !run_.tap(centreOf(*brickTool))) return false;
  const std::string before = control->layoutText();
  std::string after = before;
  // A tap may leave the layout as it was, so up to eight random cells are tried until the text
  // differs. The last tap is then the one change between before and after.
  for (int tries = 0; tries < 8 && after == before; ++tries) {
    // Cells lie 80 apart across and 40 down: column 3, row 2 is the point 360, 346.
    const Point cell{120 + 80.0 * run_.random().integer(0, 9),
                     266 + 40.0 * run_.random().integer(0, 20)};
    if (!run_.tap(cell)) return false;
    after = control->layoutText();
  }
  if (after == before) return false;
  run_.game().key("ctrl+z");
  // Comparing the whole layout text also catches an undo that takes back too much or too little.
  if (!run_.wait(2) || control->layoutText() != before) return false;
  coverage_.visited("undo");
  run_.game().key("ctrl+y");
  if (!run_.wait(2) || control->layoutText() != after) return false;
  coverage_.visited("redo");
  return true;
}

bool Errands::shareAndLoadBack() {
  EditorControl* control = run_.screen().first<EditorControl>();
  ButtonShare* share = run_.screen().first<ButtonShare>();
  ButtonLoad* load = run_.screen().first<ButtonLoad>();
  if (!onScreen(kRoomEditor) || !control || !share || !load || !run_.screen().exists<EditorBrick>())
    return false;
  const std::string layout = control->layoutText();
  // Emptied first, so that a code from an earlier share cannot pass for this one.
  run_.game().prompt().clipboard.clear();
  if (!run_.tap(centreOf(*share))) return false;
  const std::string code = run_.game().prompt().clipboard;
  if (code.empty()) return false;  // a layout off the whole-number grid
  // The code is handed over inside other words and quotes, so loading also has to pick it out of
  // the text around it.
  run_.game().prompt().queueAnswer("Share code: \"" + code + "\"");
  if (!run_.tap(centreOf(*load))) return false;
  run_.game().prompt().clearAnswers();
  if (control->layoutText() != layout) {
    // The one outcome here reported as a fault of the game; every other false only means that the
    // errand was not done.
    run_.fault("a shared layout loaded back as another");
    return false;
  }
  coverage_.visited("share");
  return true;
}

bool Errands::testPlay(long frames) {
  ButtonTest* test = run_.screen().first<ButtonTest>();
  if (!onScreen(kRoomEditor) || test == nullptr || !run_.screen().exists<EditorBrick>())
    return false;
  if (!run_.tap(centreOf(*test)) || !waitForScreen(kRoomMainGame, 30)) return false;
  if (!playAWhileAndLeave(frames)) return false;
  // Leaving play does not mean the editor is up yet, so its return gets a wait of its own, also
  // when the level ended before the frames ran out.
  return waitForScreen(kRoomEditor, 60);
}

}  // namespace bf::reliability
