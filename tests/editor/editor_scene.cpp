/*
 * Drives the level editor in a headless game so that tests can act through the pointer. The
 * constructor brings the fixture to the editor's screen, and the helpers then press, move and step
 * frames on that one game. Buttons and palette cells are found by their entity and tapped at the
 * middle of their box. Prompt answers are queued before the tap that opens the prompt.
 */
#include "tests/editor/editor_scene.hpp"

#include <stdexcept>

#include "editor/button_load.hpp"
#include "editor/button_save.hpp"
#include "shell/screens.hpp"

namespace bf::test {

EditorScene::EditorScene(const std::string& assetsDir, DeviceKind device) {
  // The options are filled in before startAt, and an empty path leaves the fixture's own assets in
  // place.
  if (!assetsDir.empty()) fixture.options.assetsDir = assetsDir;
  fixture.options.device = device;
  fixture.startAt(kRoomIntro);
  game().runtime().gotoScreen(kRoomEditor);
  game().step();
  if (screen().name() != kRoomEditor) throw std::runtime_error("the editor did not start");
  game().step();
}

EditorBrick* EditorScene::brickAt(double x, double y) {
  for (EditorBrick* b : bricks())
    if (b->x == x && b->y == y) return b;
  return nullptr;
}

Slider& EditorScene::slider(int channel) {
  Slider* sliders[] = {control().brick_red, control().brick_green, control().brick_blue};
  return *sliders[channel];
}

void EditorScene::chooseTool(int tool) {
  for (const EditorSelect* cell : screen().all<EditorSelect>()) {
    if (cell->index != tool) continue;
    const Rect b = cell->box();
    tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
}

// Needs at least one point: front and back of an empty list are undefined. A single point is a
// press and a release with a frame after each.
void EditorScene::stroke(const std::vector<std::pair<double, double>>& points) {
  game().press(points.front().first, points.front().second);
  game().step();
  for (std::size_t i = 1; i < points.size(); ++i) {
    game().move(points[i].first, points[i].second);
    game().step();
  }
  game().release(points.back().first, points.back().second);
  game().step();
}

EditorBrick& EditorScene::put(double x, double y, int type, int colour, BrickEffect effect) {
  return control().addBrick({x, y, type, static_cast<double>(colour), effect});
}

void EditorScene::tapButton(const Kind& kind) {
  const Entity* button = screen().first(kind);
  if (button == nullptr) throw std::runtime_error(std::string("no button ") + kind.name);
  const Rect b = button->box();
  tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void EditorScene::load(const std::string& answer) {
  game().prompt().queueAnswer(answer);
  tapButton(ButtonLoad::kKind);
}

void EditorScene::save(const std::string& answer) {
  game().prompt().queueAnswer(answer);
  tapButton(ButtonSave::kKind);
}

bool EditorScene::drew(const std::string& text) {
  return !game().canvas().textCalls(text).empty();
}

}  // namespace bf::test
