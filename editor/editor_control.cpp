/*
 * Runs the level editor: it measures the field, paints and erases bricks, keeps the undo history
 * and draws the grid, texts and notices. The bricks on the screen are the layout itself; records
 * reads them out, and layoutText makes of them the text that the history, saving and test play
 * use. Edits change the bricks at once, and onUpdate takes the result into the history once the
 * pointer is up. A mouse paints while held; a finger aims while held and paints on release. Work
 * outlasts a trip to another screen in the shared game state, from which onCreate takes it back.
 */
#include "editor/editor_control.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/button_load.hpp"
#include "editor/confirm.hpp"
#include "editor/editor_brick.hpp"
#include "editor/editor_select.hpp"
#include "editor/layout_checks.hpp"
#include "editor/more_panel.hpp"
#include "editor/palette_tools.hpp"
#include "editor/shift_button.hpp"
#include "editor/slider.hpp"
#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "engine/rounded_rect.hpp"
#include "shell/level_store.hpp"
#include "shell/screens.hpp"
#include "ui/base_label.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

// The field's left edge before measureField adds half of the width left over.
constexpr double kFieldLeft = 80;
constexpr double kGridLineWidth = 2;
constexpr double kTextOutline = 2;
constexpr double kScoreX = 30, kLevelX = 630, kTextY = 30;
constexpr double kCompactTextY = 2;
constexpr double kNoticeLine = 32;
constexpr double kPlacingAlpha = 0.75;
constexpr double kTagPad = 14, kTagGap = 10, kTagRadius = 12, kTagMargin = 4;
constexpr int kTagColour = makeColour(20, 24, 60);

}  // namespace

void EditorControl::onCreate() {
  levelDiffScore = 0;
  gs().editor.dragging = false;
  gs().editor.brickIndex = 0;
  gs().levelNum = firstFreeMyLevel(services());
  savedText = layoutText();
  // The history starts with the layout as it stands, so it has an entry from here on; recordChange
  // reads history_[historyAt_] without testing for an empty list.
  history_ = {savedText};
  historyAt_ = 0;
  touch = services().device.touch();
  layout.compact = touch;
  placing_ = {};
  toolNameUntil_ = 0;
  // Comes before any brick is put back, because EditorBrick::onCreate sizes its mask by bWidth and
  // bHeight. The palette and sliders need layout.compact, set above.
  measureField();
  makePalette();
  makeSliders();
  takeBackWork();
  if (!gs().replayRefusal.empty()) {
    showNotice(gs().replayRefusal);
    gs().replayRefusal.clear();
  }
  // Undoes the TestPlay source that testPlay sets on its way out.
  gs().levelSource = LevelSource::Campaign;
  // The exchange resets the request to 0, so a level is opened for one entry only.
  if (const int level = std::exchange(gs().editor.openOnEntry, 0); level > 0)
    loadAnswer(*this, std::to_string(level));
  // Comes last, so an arrived code has its way over both returned work and a level to open. It is
  // cleared before loading, so the next entry does not load it again.
  if (!gs().arrivedCode.empty()) {
    const std::string code = std::move(gs().arrivedCode);
    gs().arrivedCode.clear();
    loadAnswer(*this, code);
  }
}

// Back from a test: the layout, its history and what was saved, as left.
void EditorControl::takeBackWork() {
  if (!gs().editor.work) return;
  EditorWork work = std::move(*gs().editor.work);
  gs().editor.work.reset();
  // An empty history has no layout to restore, and size() - 1 below would wrap around.
  if (work.history.empty()) return;
  history_ = std::move(work.history);
  savedText = std::move(work.savedText);
  openLevel = work.openLevel;
  gs().levelNum = work.levelNum;
  // The position is held inside the list: 5 with three entries becomes 2.
  restore(std::min(work.historyAt, history_.size() - 1));
  const std::string problems = problemsText();
  if (!problems.empty()) showNotice("After the test:" + problems, kProblemsMs);
}

void EditorControl::testPlay() {
  if (!screen().exists<EditorBrick>()) {
    showNotice("Nothing to test: the grid is empty");
    return;
  }
  const LayoutProblems problems = checkLayout(
      records(), Rect{brickStartX, brickStartY, brickStartX + xLimit, brickStartY + yLimit}, bWidth,
      bHeight);
  // Only an unplayable layout is refused, before anything is stored. Other problems let the test
  // run and are shown by takeBackWork on return.
  if (problems.unplayable) {
    showWithProblems("Not tested: the level would end at once");
    return;
  }
  // Takes in a change that onUpdate has not yet recorded, so that the history stored below ends
  // with the layout being tested.
  recordChange();
  GameState& state = gs();
  state.editor.work = EditorWork{history_, historyAt_, savedText, openLevel, state.levelNum};
  state.testLayout = layoutText();
  state.levelSource = LevelSource::TestPlay;
  rt().gotoScreen(kRoomMainGame);
}

void EditorControl::watchReplay(const std::string& code) {
  const ReplayRead read = decodeReplayCode(code);
  // A code that cannot be read leaves the editor and its work as they are.
  if (!read.replay) {
    showNotice(read.error);
    return;
  }
  recordChange();
  GameState& state = gs();
  // The same parcel testPlay leaves, so coming back from the replay restores the layout through
  // takeBackWork.
  state.editor.work = EditorWork{history_, historyAt_, savedText, openLevel, state.levelNum};
  state.pendingReplay = GameState::PendingReplay{code, kRoomEditor};
  rt().gotoScreen(kRoomIntro);
}

// The field follows the brick image; a width left over by whole bricks is
// split evenly on both sides.
void EditorControl::measureField() {
  // Without the sprite, bWidth and bHeight keep the values they had.
  if (const Sprite* brick = services().sprites.find("spr_brick1")) {
    bWidth = brick->width;
    bHeight = brick->height;
  }
  // For instance, a fullWidth of 1000 with bricks 96 wide leaves 40 over: the field starts at 80 +
  // 20 = 100 and xLimit is 10 * 96 = 960. Height left over is not split; it stays below the field.
  brickStartX = kFieldLeft + std::fmod(fullWidth, bWidth) / 2;
  xLimit = std::floor(fullWidth / bWidth) * bWidth;
  yLimit = std::floor(fullHeight / bHeight) * bHeight;
}

void EditorControl::makePalette() {
  for (int i = 0; i < kToolCount; ++i) {
    EditorSelect& cell =
        screen().spawn<EditorSelect>(EditorSelect::cellX(i), EditorSelect::cellY(i));
    cell.fitInto(layout.cell(i));
    cell.tiled = layout.compact;
    cell.index = i;
    cell.frame = i;
    // The first cell matches the brickIndex of 0 that onCreate sets.
    cell.selected = i == 0;
  }
}

void EditorControl::makeSliders() {
  const char* labels[] = {"Red", "Green", "Blue"};
  Slider* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    Slider& slider = screen().spawn<Slider>(layout.trackLeft(i), layout.sliderY(i));
    slider.trackLeft = layout.trackLeft(i);
    slider.trackLength = layout.trackLength();
    slider.labelX = layout.labelX(i);
    slider.labelY = layout.labelY(i);
    if (layout.compact) slider.makeTouchTarget(EditorLayout::kTouchTarget);
    slider.label = labels[i];
    slider.value = 255;
    // Called once the track and the value are set.
    slider.placeKnob();
    made[i] = &slider;
  }
  brick_red = made[0];
  brick_green = made[1];
  brick_blue = made[2];
}

// Takes the points whose snapped spot holds a whole brick. With a start of 100, an xLimit of 960
// and bricks 96 wide, px must be below 1012; the last spot is then 964, and a brick there ends at
// 1060, the field's edge.
bool EditorControl::inPaintArea(double px, double py) const {
  return px >= brickStartX && px < brickStartX + xLimit - bWidth / 2 && py >= brickStartY &&
         py < brickStartY + yLimit - bHeight / 2;
}

// Spots are half a brick apart. With a start of 100 and bricks 96 wide, px 250 is 3.125 steps of
// 48 in, which floors to 3 and gives 244.
double EditorControl::snapX(double px) const {
  const double step = bWidth / 2;
  return brickStartX + std::floor((px - brickStartX) / step) * step;
}

double EditorControl::snapY(double py) const {
  const double step = bHeight / 2;
  return brickStartY + std::floor((py - brickStartY) / step) * step;
}

// Not quite the opposite of inPaintArea: a point exactly on the right or bottom limit is in
// neither. A brick let go there is not taken away.
bool EditorControl::outsideForDrop(double px, double py) const {
  return px < brickStartX || px > brickStartX + xLimit - bWidth / 2 || py < brickStartY ||
         py > brickStartY + yLimit - bHeight / 2;
}

// Takes a brick's top left corner, not a pointer position, and wants the whole brick inside;
// touching the edge is allowed.
bool EditorControl::inField(double bx, double by) const {
  return bx >= brickStartX && bx + bWidth <= brickStartX + xLimit && by >= brickStartY &&
         by + bHeight <= brickStartY + yLimit;
}

bool EditorControl::buttonAt(double px, double py) const {
  // A hidden button does not count, so the field beneath it still takes the pointer.
  for (const Kind* kind : {&BaseLabel::kKind, &ShiftButton::kKind})
    for (const Entity* button : screen().all(*kind))
      if (button->visible && button->box().contains(px, py)) return true;
  return false;
}

int EditorControl::sliderColour() const {
  if (!brick_red || !brick_green || !brick_blue) return kWhite;
  return makeColour(brick_red->value, brick_green->value, brick_blue->value);
}

// Sets the sliders to a pressed brick's colour, so that the next brick painted, which reads
// sliderColour, matches it.
void EditorControl::takeColour(int colour) {
  const int channels[] = {colourRed(colour), colourGreen(colour), colourBlue(colour)};
  Slider* sliders[] = {brick_red, brick_green, brick_blue};
  for (int i = 0; i < 3; ++i) {
    if (sliders[i] == nullptr) continue;
    sliders[i]->value = channels[i];
    sliders[i]->placeKnob();
  }
}

double EditorControl::scoreLevel() const {
  return difficultyScore(records());
}

// One snapshot for scoring, checking, sharing and encoding, so all of them see the same bricks.
std::vector<BrickRecord> EditorControl::records() const {
  std::vector<BrickRecord> out;
  for (const EditorBrick* b : screen().all<EditorBrick>())
    out.push_back({b->x, b->y, b->index, static_cast<double>(b->col.rgb()), b->effect});
  return out;
}

EditorBrick& EditorControl::addBrick(const BrickRecord& record) {
  EditorBrick& brick = screen().spawn<EditorBrick>(record.x, record.y);
  brick.index = record.type;
  // EditorBrick::onUpdate copies index to frame as well; setting it here makes it right before the
  // first update.
  brick.frame = record.type;
  brick.col = Colour::fromNumber(record.colour);
  brick.effect = record.effect;
  return brick;
}

void EditorControl::clearBricks() {
  for (EditorBrick* brick : screen().all<EditorBrick>()) brick->remove();
  // A brick removed in mid-drag never reaches its drop, and a flag left set would block painting,
  // undo and the history.
  gs().editor.dragging = false;
}

// Changes the bricks and the score only. The open level, savedText and the history are the
// caller's to set, though onUpdate records the new layout by itself later. The score is worked out
// once, after the last brick.
void EditorControl::replaceLayout(const std::vector<BrickRecord>& layout) {
  clearBricks();
  for (const BrickRecord& record : layout) addBrick(record);
  rescore();
}

std::string EditorControl::layoutText() const {
  return encodeLevel(records());
}

bool EditorControl::mayBeSaved() {
  if (screen().exists<EditorBrick>()) return true;
  showNotice("Nothing to save: the grid is empty");
  return false;
}

std::string EditorControl::problemsText() const {
  const LayoutProblems problems = checkLayout(
      records(), Rect{brickStartX, brickStartY, brickStartX + xLimit, brickStartY + yLimit}, bWidth,
      bHeight);
  std::string text;
  // Each line begins with a line break, so the result can be put straight after a message; with no
  // problems it is empty.
  for (const std::string& line : problems.lines) text += "\n" + line;
  return text;
}

void EditorControl::showWithProblems(const std::string& message) {
  const std::string problems = problemsText();
  // A notice that lists problems gets its own showing time, kProblemsMs.
  showNotice(message + problems, problems.empty() ? kNoticeMs : kProblemsMs);
}

void EditorControl::leave() {
  if (!unsaved()) {
    rt().gotoScreen(kRoomIntro);
    return;
  }
  confirmInEditor(rt(), "Leave the editor? The changes are not saved",
                  [](EditorControl& c) { c.rt().gotoScreen(kRoomIntro); });
}

void EditorControl::onUpdate() {
  const InputState& in = rt().input();
  if (in.back) leave();
  if (in.undo) undo();
  if (in.redo) redo();
  // A prompt takes the pointer, so the finger's lift may never come.
  if (services().prompt.isOpen() || (!in.held && !in.released)) placing_ = {};
  // Waiting for the pointer to lift makes a whole painted stroke or a whole drag one undo step.
  if (!in.held && !gs().editor.dragging) recordChange();
}

void EditorControl::recordChange() {
  std::string now = layoutText();
  if (now == history_[historyAt_]) return;
  // A new change drops the steps that could be redone. With entries 0 to 4 and the position at 2,
  // entries 3 and 4 go and the new layout becomes entry 3.
  history_.resize(historyAt_ + 1);
  history_.push_back(std::move(now));
  // One entry more than kHistorySteps, as the oldest is the layout that the first step goes back
  // to. When it is full, the oldest entry goes.
  if (history_.size() > kHistorySteps + 1) history_.erase(history_.begin());
  historyAt_ = history_.size() - 1;
}

// The restored bricks must encode to the same text as the entry. Otherwise the next recordChange
// would take the undo for a new change and drop the redo steps.
void EditorControl::restore(std::size_t at) {
  historyAt_ = at;
  replaceLayout(salvageLevel(history_[at]).records);
}

void EditorControl::undo() {
  // In mid-drag, restore would remove the very brick being dragged.
  if (gs().editor.dragging) return;
  recordChange();  // a change not yet taken in is undone first
  if (canUndo()) restore(historyAt_ - 1);
}

void EditorControl::redo() {
  if (!gs().editor.dragging && canRedo()) restore(historyAt_ + 1);
}

void EditorControl::askToClear() {
  if (!screen().exists<EditorBrick>()) return;
  confirmInEditor(rt(), "Clear the whole grid?", [](EditorControl& c) {
    c.replaceLayout({});
    // Recorded at once, so that clearing is an undo step of its own and does not merge with what
    // is painted next.
    c.recordChange();
  });
}

void EditorControl::showNotice(std::string text, double forMs) {
  notice_ = std::move(text);
  noticeUntil_ = ms() + forMs;
}

// The text is never wiped; it just stops being returned when its time is up.
std::string EditorControl::notice() const {
  return ms() < noticeUntil_ ? notice_ : std::string();
}

// Painting: while the pointer is held, with a paint tool and no brick being
// dragged, a brick goes on the grid spot under the pointer if it is free.
// A finger places one brick at a time, above it, when it lifts.
void EditorControl::onPointerHeld() {
  const InputState& in = rt().input();
  // The eraser works at the pointer itself, for a finger too, not at the aimed spot above it.
  if (gs().editor.brickIndex == kToolEraser) erase(in.x, in.y);
  if (touch) {
    aimPlacement();
    return;
  }
  if (gs().editor.dragging || !paintsBricks(gs().editor.brickIndex)) return;
  if (!inPaintArea(in.x, in.y)) return;
  // Called again while the pointer stays on the same spot; paint then finds the spot taken and
  // adds nothing.
  paint(snapX(in.x), snapY(in.y));
  rescore();
}

// A finger that goes down on the field with a paint tool (not on a brick,
// which it drags instead) places a brick; while it is down the brick shows
// where it will land.
void EditorControl::aimPlacement() {
  const InputState& in = rt().input();
  const bool paints = paintsBricks(gs().editor.brickIndex);
  // Decided only at the press, so a finger that goes down on a button or outside the field and
  // then slides in places nothing.
  if (in.pressed) {
    const Rect field{brickStartX, brickStartY, brickStartX + xLimit, brickStartY + yLimit};
    placing_ = {};
    placing_.active = paints && field.contains(in.x, in.y) && !buttonAt(in.x, in.y);
  }
  if (gs().editor.dragging || !paints) placing_ = {};
  if (!placing_.active) return;
  const double ax = aimX(in.x), ay = aimY(in.y);
  // Worked out afresh as the finger moves. Over a taken spot or outside the area shown turns
  // false, and lifting there places nothing.
  placing_.shown = inPaintArea(ax, ay) && spotFree(snapX(ax), snapY(ay));
  if (placing_.shown) {
    placing_.x = snapX(ax);
    placing_.y = snapY(ay);
  }
}

void EditorControl::onPointerReleased() {
  // Copied and cleared first, so the placement is over whichever way this returns. onUpdate keeps
  // placing_ on the frame of the release for this method to find.
  const Placement done = placing_;
  placing_ = {};
  if (!done.active || !done.shown || gs().editor.dragging) return;
  paint(done.x, done.y);
  rescore();
}

bool EditorControl::carrying() const {
  return gs().editor.dragging || placing_.active;
}

void EditorControl::toolChosen() {
  toolNameUntil_ = ms() + kToolNameMs;
}

// Put away while a brick is carried, so that it hides nothing of the field.
std::string EditorControl::toolCaption() const {
  if (carrying()) return {};
  return ms() < toolNameUntil_ ? toolName(gs().editor.brickIndex) : std::string();
}

// The eraser takes away the brick under the pointer (the newest where
// loaded bricks overlap), as long as the pointer is held.
void EditorControl::erase(double px, double py) {
  if (buttonAt(px, py)) return;
  const std::vector<EditorBrick*> bricks = screen().all<EditorBrick>();
  for (auto it = bricks.rbegin(); it != bricks.rend(); ++it) {
    if (!(*it)->box().contains(px, py)) continue;
    (*it)->remove();
    // One brick goes per call, so overlapping bricks vanish one after another while the pointer is
    // held.
    rescore();
    return;
  }
}

void EditorControl::paint(double bx, double by) {
  // The mouse path comes here untested, and a finger's spot was tested when it was aimed, not at
  // the release.
  if (!spotFree(bx, by)) return;
  addBrick(
      {bx, by, gs().editor.brickIndex, static_cast<double>(sliderColour()), BrickEffect::None});
}

bool EditorControl::spotFree(double bx, double by) const {
  // The test covers a full brick although spots are half a brick apart. A brick 96 wide at 244
  // therefore also blocks the spots at 196 and 292.
  const Rect spot{bx, by, bx + bWidth, by + bHeight};
  for (const EditorBrick* brick : screen().all<EditorBrick>())
    if (spot.overlaps(brick->box())) return false;
  return true;
}

void EditorControl::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  // The grid goes first, so that its lines do not run over the brick being placed, the texts or
  // the tool's tag.
  drawGrid(canvas);
  drawPlacement(canvas);
  drawTexts(canvas);
  drawToolName(canvas, view.fonts());
}

void EditorControl::drawPlacement(Canvas& canvas) const {
  if (!placing_.active || !placing_.shown) return;
  const int type = gs().editor.brickIndex;
  // Uses the place, type and slider colour that paint would use, so the preview shows the brick
  // that a release puts down.
  drawLiftedFrame(canvas, Rect{placing_.x, placing_.y, placing_.x + bWidth, placing_.y + bHeight});
  canvas.image({spriteNamed("spr_editor_brick"), type, placing_.x, placing_.y, 1, 1, 0,
                editorBrickShade(type, Colour(sliderColour())), kPlacingAlpha});
}

// A tag over the chosen cell with its name, kept on the screen.
void EditorControl::drawToolName(Canvas& canvas, const FontBank& fonts) const {
  const std::string name = toolCaption();
  if (name.empty()) return;
  const EditorSelect* chosen = nullptr;
  for (const EditorSelect* cell : screen().all<EditorSelect>())
    if (cell->selected) chosen = cell;
  if (chosen == nullptr) return;
  const Rect cell = chosen->box();
  const Font& font = fonts.get(FontId::font24);
  const double w = font.lineWidth(name) + 2 * kTagPad, h = font.lineHeight() + kTagPad;
  // Keeps the tag on the canvas: one 200 wide has its middle at 104 or more, which leaves its left
  // edge at the margin of 4.
  const double middle = std::clamp((cell.left + cell.right) / 2, w / 2 + kTagMargin,
                                   Canvas::kWidth - w / 2 - kTagMargin);
  const double bottom = cell.top - kTagGap;
  fillRoundedRect(canvas, {middle - w / 2, bottom - h, middle + w / 2, bottom}, kTagRadius,
                  kTagColour, 0.9);
  DrawState& state = canvas.state();
  state.font = FontId::font24;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  draw_text_outline(canvas, middle, bottom - h / 2, kTextOutline, name);
}

void EditorControl::drawGrid(Canvas& canvas) const {
  // Two steps for each whole brick, matching snapX. A field of 10 bricks has 20 steps and 21
  // lines, the last closing the right edge, hence the <= below.
  const int columns = 2 * static_cast<int>(std::floor(fullWidth / bWidth));
  const int rows = 2 * static_cast<int>(std::floor(fullHeight / bHeight));
  for (int k = 0; k <= columns; ++k) {
    const double gx = brickStartX + k * bWidth / 2;
    canvas.line(gx, brickStartY, gx, brickStartY + yLimit, kGridLineWidth, kDarkGrey, 1);
  }
  for (int k = 0; k <= rows; ++k) {
    const double gy = brickStartY + k * bHeight / 2;
    canvas.line(brickStartX, gy, brickStartX + xLimit, gy, kGridLineWidth, kDarkGrey, 1);
  }
}

void EditorControl::drawTexts(Canvas& canvas) const {
  DrawState& state = canvas.state();
  state.font = FontId::font48;
  state.halign = HAlign::Left;
  state.valign = VAlign::Top;
  state.colour = kWhite;
  const bool small = layout.compact;  // a thin band above the buttons
  state.font = small ? FontId::font18pt : FontId::font48;
  const double textY = small ? kCompactTextY : kTextY;
  draw_text_outline(canvas, kScoreX, textY, kTextOutline,
                    "Difficulty " + numberText(levelDiffScore));
  draw_text_outline(canvas, kLevelX, textY, kTextOutline, "Lvl " + numberText(gs().levelNum));
  // Comes last because it changes the alignment and the font that the two texts above rely on.
  drawNotice(canvas);
}

// One line in the gap under the field; several (the problems of a layout)
// in a smaller font on a dark band.
void EditorControl::drawNotice(Canvas& canvas) const {
  const std::string message = notice();
  if (message.empty()) return;
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t end = message.find('\n', from);
    // On the last line end is npos, and substr cuts the oversized count at the end of the text.
    // "a\nb" gives "a" from 0, then "b" from 2.
    lines.push_back(message.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  const double y =
      screen().exists<MorePanel>() ? EditorLayout::kNoticeOverPanelY : layout.noticeY();
  DrawState& state = canvas.state();
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  if (lines.size() == 1) {
    state.font = FontId::font36;
    draw_text_outline(canvas, Canvas::kWidth / 2, y, kTextOutline, message);
    return;
  }
  // Centres the block on y. Three lines of 32 are 96 high, so top is y - 48 and the lines are
  // centred on y - 32, y and y + 32.
  const double top = y - kNoticeLine * static_cast<double>(lines.size()) / 2;
  canvas.rect(0, top - 6, Canvas::kWidth, top + kNoticeLine * lines.size() + 6, false, kBlack, 0.8);
  state.font = FontId::font24;
  for (std::size_t i = 0; i < lines.size(); ++i)
    draw_text_outline(canvas, Canvas::kWidth / 2, top + kNoticeLine * (i + 0.5), kTextOutline,
                      lines[i]);
}

void EditorControl::describe(Fields& out) const {
  out.number("levelDiffScore", levelDiffScore);
  out.number("bWidth", bWidth);
  out.number("bHeight", bHeight);
  out.number("fullWidth", fullWidth);
  out.number("fullHeight", fullHeight);
  out.number("brickStartX", brickStartX);
  out.number("brickStartY", brickStartY);
  out.number("xLimit", xLimit);
  out.number("yLimit", yLimit);
  out.entity("brick_red", brick_red);
  out.entity("brick_green", brick_green);
  out.entity("brick_blue", brick_blue);
  // Notice and tool name are reported as drawn, so they are empty once their time is up.
  out.text("notice", notice());
  out.text("toolName", toolCaption());
  out.number("placing", placing_.active);
  out.number("placingShown", placing_.shown);
  // These keep the last free spot while placingShown is 0, so read them together with it.
  out.number("placingX", placing_.x);
  out.number("placingY", placing_.y);
}

}  // namespace bf
