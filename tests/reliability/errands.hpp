#pragma once

#include "tests/reliability/coverage.hpp"

namespace bf::reliability {

class RunDriver;

// The things a player does on purpose, for the long runs to go through
// every part of the game: each runs from the screen it needs, says whether
// it got there and did it, and counts what it went through in `coverage`.
// None of them is a fault when the game is somewhere else.
class Errands {
 public:
  Errands(RunDriver& run, Coverage& coverage) : run_(run), coverage_(coverage) {}

  // From play, the editor or My levels back to the title.
  bool toTitle();
  // Play: the pause panel opened, a setting switched there and back, and
  // play resumed.
  bool pauseAndResume();
  // Play of the campaign: Page Up and Page Down step to `level`.
  bool stepTo(int level);
  // The title: "my levels", a level of the list played for a moment and
  // left through the pause panel.
  bool playAMyLevel(long frames);
  // The title: into the editor.
  bool openEditor();
  // The title: an open level of the campaign, played.
  bool playCampaign();
  // The editor: the layout saved as My level `level`, replacing it.
  bool saveAs(int level);
  // The editor: a brick put on the grid, taken back and put back again.
  bool undoRedo();
  // The editor: the layout shared as a code and the code loaded back.
  bool shareAndLoadBack();
  // The editor: its layout test-played for a moment, and back.
  bool testPlay(long frames);
  // Play: the bot for some frames, then out through the pause panel.
  bool playAWhileAndLeave(long frames);

 private:
  bool onScreen(const char* name);
  bool waitForScreen(const char* name, long frames = 300);

  RunDriver& run_;
  Coverage& coverage_;
};

}  // namespace bf::reliability
