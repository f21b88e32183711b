#pragma once

#include <string>
#include <vector>

#include "editor/editor_layout.hpp"
#include "shell/game_entity.hpp"
#include "shell/level_format.hpp"

namespace bf {

class EditorBrick;
class Slider;

// The level editor's controller: owns the editor record, lays out the
// palette and the sliders, paints bricks on the half-brick grid, keeps the
// difficulty score, and draws the grid and the texts over the bricks.
class EditorControl : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_editor_control", &GameEntity::kKind};
  static constexpr double kDefaultBrickWidth = 80, kDefaultBrickHeight = 40;
  const Kind& kind() const override { return kKind; }

  // Where the palette, the sliders and the notice stand.
  EditorLayout layout;

  // The editor record.
  double levelDiffScore = 0;
  double bWidth = kDefaultBrickWidth, bHeight = kDefaultBrickHeight;
  double fullWidth = 800, fullHeight = 1000;
  double brickStartX = 80, brickStartY = 246;
  double xLimit = 800, yLimit = 1000;
  Slider* brick_red = nullptr;
  Slider* brick_green = nullptr;
  Slider* brick_blue = nullptr;

  // The field. A point is paintable where a brick snapped to it lies wholly
  // inside; a dragged brick dropped outside the bounds is deleted.
  bool inPaintArea(double px, double py) const;
  double snapX(double px) const;
  double snapY(double py) const;
  bool outsideForDrop(double px, double py) const;
  // Whether a brick with its top-left corner there lies wholly in the field.
  bool inField(double bx, double by) const;
  // Whether a button of the editor is at that point.
  bool buttonAt(double px, double py) const;

  // On a touch screen the finger hides the grid spot under it, so a brick
  // being placed or dragged stands above the finger, centred on it, and
  // lands where it is shown. With a mouse the brick is at the pointer.
  bool touch = false;
  static constexpr double kFingerLift = 120;
  double aimX(double px) const { return touch ? px - bWidth / 4 : px; }
  double aimY(double py) const { return touch ? py - kFingerLift : py; }
  // A brick is being dragged, or placed by a finger: the palette and the
  // sliders leave the pointer alone meanwhile.
  bool carrying() const;

  // The brick a finger is placing: shown while the finger is down, painted
  // where it is shown when the finger lifts.
  struct Placement {
    bool active = false;  // the finger went down on the field with a paint tool
    bool shown = false;   // it aims at a free spot, (x, y)
    double x = 0, y = 0;
  };
  const Placement& placement() const { return placing_; }

  // The chosen palette cell's name, shown over it for a while after it is
  // chosen (none while a brick is carried).
  static constexpr double kToolNameMs = 2500;
  void toolChosen();
  std::string toolCaption() const;

  // The sliders' colour, and setting them to a colour.
  int sliderColour() const;
  void takeColour(int colour);

  // The difficulty score of every editor brick, and keeping it up to date.
  double scoreLevel() const;
  void rescore() { levelDiffScore = scoreLevel(); }

  // The bricks on the grid, in the order they were made.
  std::vector<BrickRecord> records() const;
  EditorBrick& addBrick(const BrickRecord& record);
  void clearBricks();
  // The grid's bricks replaced by these, and the score brought up to date.
  void replaceLayout(const std::vector<BrickRecord>& layout);
  // The layout as the one line of a level file.
  std::string layoutText() const;

  // The level of My levels the layout was loaded from or last saved as (0:
  // none), and the text it had then; a layout that differs is unsaved.
  int openLevel = 0;
  std::string savedText;
  bool unsaved() const { return layoutText() != savedText; }
  // Whether the layout may be saved (an empty grid may not); says why not
  // on screen.
  bool mayBeSaved();
  // A message followed by what is wrong with the layout for play, if
  // anything (no brick to break, all of them hidden, too few for the three
  // stars, bricks outside the field or above the top wall).
  void showWithProblems(const std::string& message);
  // Back to the title, asking first when there are unsaved changes.
  void leave();

  // Undo and redo of every change to the layout. A change is taken into
  // the history once the pointer is up, so a stroke or a drag is one step.
  static constexpr std::size_t kHistorySteps = 200;
  void undo();
  void redo();
  bool canUndo() const { return historyAt_ > 0; }
  bool canRedo() const { return historyAt_ + 1 < history_.size(); }
  // Empties the grid, asking first.
  void askToClear();
  // Plays the layout as it stands with the real rules; the editor opens
  // again as it was when the level ends or is left. Nothing is recorded.
  void testPlay();
  // A pasted replay code: played on the title's way, then back here.
  void watchReplay(const std::string& code);

  // A short message over the editor for a few seconds.
  static constexpr double kNoticeMs = 3000, kProblemsMs = 6000;
  void showNotice(std::string text, double forMs = kNoticeMs);
  std::string notice() const;

  void onCreate() override;
  void onPointerHeld() override;
  void onPointerReleased() override;
  void onUpdate() override;
  void drawOverlay(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  void measureField();
  void makePalette();
  void makeSliders();
  void paint(double px, double py);
  void aimPlacement();
  void drawPlacement(Canvas& canvas) const;
  void drawToolName(Canvas& canvas, const FontBank& fonts) const;
  bool spotFree(double bx, double by) const;
  void drawGrid(Canvas& canvas) const;
  void drawTexts(Canvas& canvas) const;
  void drawNotice(Canvas& canvas) const;
  void erase(double px, double py);
  void recordChange();
  void restore(std::size_t at);
  void takeBackWork();
  std::string problemsText() const;

  std::vector<std::string> history_;  // layouts as level-file lines, oldest first
  std::size_t historyAt_ = 0;
  std::string notice_;
  double noticeUntil_ = 0;
  double toolNameUntil_ = 0;
  Placement placing_;
};

}  // namespace bf
