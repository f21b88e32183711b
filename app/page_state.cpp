#include "app/page_state.hpp"

#include <nlohmann/json.hpp>

#include "editor/editor_brick.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "engine/tap_targets.hpp"
#include "levelselect/controller_intro.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/my_level_action.hpp"
#include "levelselect/my_level_row.hpp"
#include "platform/headless/json_fields.hpp"
#include "play/bat.hpp"
#include "play/level_end.hpp"
#include "shell/game_state.hpp"

namespace bf {

namespace {

// The spelling must match what describe writes: a name it did not write is left out of the JSON
// without an error.
constexpr const char* kStateFields[] = {
    "levelNum",   "levelReached", "starsCount",    "rateMeCount", "brickCount", "audioState",
    "musicState", "vibration",    "reducedMotion", "brickMarks",  "serves"};

// On the title: the world shown, and the locked level whose tab says which
// level to win first, if one does.
void describeTitle(const Screen& screen, nlohmann::ordered_json& out) {
  const ControllerIntro* controller = screen.first<ControllerIntro>();
  if (controller == nullptr) return;
  out["titlePage"] = controller->levelOffset;
  out["refusedLevel"] = 0;
  for (const Entity* entity : screen.all(LevelTab::kKind)) {
    const auto* tab = static_cast<const LevelTab*>(entity);
    if (tab->refusal > 0) out["refusedLevel"] = tab->level;
  }
}

// In play: where the bat is, and whether the Level Complete panel is up.
void describePlay(const Screen& screen, nlohmann::ordered_json& out) {
  if (const Bat* bat = screen.first<Bat>()) out["batX"] = bat->x;
  out["levelComplete"] = screen.exists<GameWon>();
}

// In the editor: the top-left corner of every brick on the grid.
void describeEditor(const Screen& screen, nlohmann::ordered_json& out) {
  nlohmann::ordered_json spots = nlohmann::ordered_json::array();
  for (const EditorBrick* brick : screen.all<EditorBrick>()) spots.push_back({brick->x, brick->y});
  out["editorBrickSpots"] = std::move(spots);
}

// On My levels: the cards shown, with their results and buttons as drawn.
void describeMyLevels(const Screen& screen, nlohmann::ordered_json& out) {
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const MyLevelRow* row : screen.all<MyLevelRow>()) {
    if (!row->visible) continue;
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    for (const MyLevelAction* a : screen.all<MyLevelAction>()) {
      if (!a->visible || a->level != row->level) continue;
      const Rect b = a->box();
      buttons[MyLevelAction::labelOf(a->does)] = {b.left, b.top, b.right, b.bottom};
    }
    cards.push_back({{"level", row->level},
                     {"stars", row->stars},
                     {"best", row->best},
                     {"bricks", row->bricks.size()},
                     {"buttons", std::move(buttons)}});
  }
  out["myLevels"] = std::move(cards);
}

}  // namespace

std::string describeForPage(Runtime& runtime) {
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  JsonFields fields(state);
  runtime.app().describe(fields);

  nlohmann::ordered_json out;
  out["screen"] = runtime.screen().name();
  out["frame"] = runtime.frames();
  // The screen's own frames stand still while it is frozen (paused).
  out["screenFrame"] = runtime.screen().frame();
  out["paused"] = runtime.screen().frozen();
  out["gameOver"] = runtime.screen().exists<GameOver>();
  out["ms"] = runtime.services().clock.ms();
  for (const char* name : kStateFields)
    if (state.contains(name)) out[name] = state[name];
  describeTitle(runtime.screen(), out);
  if (runtime.screen().name() == "room_editor") {
    out["editorBricks"] = runtime.screen().count<EditorBrick>();
    describeEditor(runtime.screen(), out);
  }
  if (runtime.screen().name() == "room_mylevels") describeMyLevels(runtime.screen(), out);
  describePlay(runtime.screen(), out);
  // The buttons a finger can hit now, as drawn, in the play area's units.
  // A prompt drawn over the screen takes every tap; one on the page holds
  // the page's own buttons.
  const Prompt& prompt = runtime.services().prompt;
  const std::vector<Rect> boxes =
      prompt.isOpen() ? prompt.drawnButtons() : tapTargets(runtime.screen());
  nlohmann::ordered_json targets = nlohmann::ordered_json::array();
  for (const Rect& r : boxes) targets.push_back({r.left, r.top, r.right, r.bottom});
  out["targets"] = std::move(targets);
  // The notice about saving the player sees now, if any.
  const SaveStatus& saves = static_cast<const GameState&>(runtime.app()).saves;
  const bool shown = runtime.services().clock.ms() < saves.noticeUntil;
  out["saveNotice"] = shown ? saves.notice : std::string();
  return out.dump();
}

}  // namespace bf
