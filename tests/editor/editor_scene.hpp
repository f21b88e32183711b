#pragma once

#include <string>
#include <vector>

#include "editor/editor_brick.hpp"
#include "editor/editor_control.hpp"
#include "editor/editor_select.hpp"
#include "editor/slider.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf::test {

// The real game, headless, on the level editor's screen after its first
// frame, driven through the pointer as a player would.
class EditorScene {
 public:
  // `assetsDir` replaces the build's assets (a copy without shipped levels).
  // `device` Android or iOS gives the touch screen's layout.
  explicit EditorScene(const std::string& assetsDir = "", DeviceKind device = DeviceKind::Desktop);

  HeadlessGame& game() { return fixture.game(); }
  Screen& screen() { return fixture.screen(); }
  GameState& state() { return fixture.state(); }
  EditorControl& control() { return *screen().first<EditorControl>(); }
  std::vector<EditorBrick*> bricks() { return screen().all<EditorBrick>(); }
  // The brick whose top-left corner is (x, y), if any.
  EditorBrick* brickAt(double x, double y);
  Slider& slider(int channel);  // 0 red, 1 green, 2 blue

  void tap(double x, double y) { game().tap(x, y); }
  // Holds the pointer on the palette cell of `tool` for one frame.
  void chooseTool(int tool);
  // Presses at the first point, holds it through the others one frame each,
  // and releases at the last one.
  void stroke(const std::vector<std::pair<double, double>>& points);
  // A brick made by the editor's own hand, as a loaded file makes them.
  EditorBrick& put(double x, double y, int type, int colour,
                   BrickEffect effect = BrickEffect::None);
  // Taps a button of the editor (its middle).
  void tapButton(const Kind& kind);
  // Answers the next prompt with `answer` and taps the button.
  void load(const std::string& answer);
  void save(const std::string& answer);
  // Whether the last frame drew exactly this text (also as an outline).
  bool drew(const std::string& text);

  GameFixture fixture;
};

}  // namespace bf::test
