/*
 * Runs the real game without a window, on a counted clock, a recording canvas and scripted input.
 * Input calls mostly just mark what is pending, and step hands it to the game as one frame.
 * runHeadless reads and parses the script, builds the game, runs the commands, and then either
 * watches a replay or fills up the frames asked for. Its result is 0 for success, 1 for a command
 * that could not write its file or a replay that went another way, and 2 for input that could not
 * be used.
 */
#include "platform/headless/headless_runner.hpp"

#include <fstream>

#include "engine/file_read.hpp"
#include "platform/headless/json_fields.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/software_raster.hpp"

namespace bf {

HeadlessGame::HeadlessGame(const HeadlessOptions& options, const GameHooks& hooks)
    : log_(stderr, options.keepLog),
      storage_(options.dataDir),
      random_(options.seed),
      device_(options.device, options.windowSizeGiven),
      analytics_(storage_, clock_, &log_),
      ads_(log_),
      draw_(options.draw) {
  log_.quiet = options.quiet;
  // Loaded before the host is made, because the host is handed the sprites and fonts.
  assets_.load(options.assetsDir, hooks.assets, log_);
  host_ = std::make_unique<GameHost>(
      Services{canvas_, audio_, storage_, clock_, random_, log_, prompt_, browser_, device_,
               analytics_, ads_, assets_.sprites, assets_.fonts},
      hooks, options.assetsDir, options.level);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::step() {
  // The order matters: the controls are added to the pending input first, autoplay then works on
  // the result, and the clock moves on before the game steps, so the first frame sees 1000/60 ms.
  // The input's endFrame comes last, once the game has read it.
  controls_.takeFrame(input_);
  if (autoplay_) host_->autoplay(input_);
  ++clock_.frames;
  host_->runtime().step(input_, draw_ ? &canvas_ : nullptr);
  if (draw_) canvas_.endFrame();
  input_.endFrame();
}

void HeadlessGame::run(long frames) {
  for (long i = 0; i < frames; ++i) step();
}

void HeadlessGame::move(double x, double y) {
  input_.x = x;
  input_.y = y;
}

void HeadlessGame::press(double x, double y) {
  move(x, y);
  // Nothing reaches the game until the next step. A press and a release without a step between
  // them arrive in the same frame, with held already false.
  input_.pressed = true;
  input_.held = true;
}

void HeadlessGame::release(double x, double y) {
  move(x, y);
  input_.released = true;
  input_.held = false;
}

void HeadlessGame::tap(double x, double y) {
  // Takes two frames, which count towards the total that runHeadless compares with options.frames.
  press(x, y);
  step();
  release(x, y);
  step();
}

void HeadlessGame::key(const std::string& name) {
  // These names go straight into the input, while the control names pass through controls_ and
  // become actions in step. A name that fits neither is ignored.
  if (name == "back" || name == "escape") input_.back = true;
  if (name == "ctrl+z") input_.undo = true;
  if (name == "ctrl+y" || name == "ctrl+shift+z") input_.redo = true;
  if (const std::optional<Control> c = controlNamed(name)) controls_.strike(*c);
}

void HeadlessGame::holdKey(const std::string& name, bool down) {
  if (const std::optional<Control> c = controlNamed(name)) controls_.set(*c, down);
}

bool HeadlessGame::screenshot(const std::string& path) {
  // Pixels are made only here, from the canvas's recorded calls, so frames without a screenshot
  // need no rasterizing.
  return savePng(path, rasterize(canvas_.calls(), assets_.fonts));
}

std::string HeadlessGame::dumpJson() const {
  return dumpState(host_->runtime()).dump(1) + "\n";
}

namespace {

constexpr std::size_t kMaxScriptBytes = 64 << 20;

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int runScriptCommand(HeadlessGame& game, const ScriptCommand& c) {
  using Op = ScriptCommand::Op;
  switch (c.op) {
    case Op::Wait:
      game.run(c.count);
      break;
    case Op::Move:
      game.move(c.x, c.y);
      break;
    case Op::Press:
      game.press(c.x, c.y);
      break;
    case Op::Release:
      game.release(c.x, c.y);
      break;
    case Op::Tap:
      game.tap(c.x, c.y);
      break;
    case Op::Key:
      // The count says how the key is meant: 0 strikes it for one frame, above 0 holds it down,
      // below 0 lets it go.
      if (c.count == 0)
        game.key(c.text);
      else
        game.holdKey(c.text, c.count > 0);
      break;
    case Op::Stick:
      game.stick(c.x, c.y);
      break;
    case Op::Prompt:
      game.prompt().queueAnswer(c.text);
      break;
    case Op::PromptDefault:
      game.prompt().queueDefault();
      break;
    case Op::Arrive:
      game.prompt().arrive(c.text);
      break;
    case Op::Autoplay:
      game.setAutoplay(c.on);
      break;
    case Op::Background:
      game.goAway();
      break;
    case Op::Dump:
      if (!writeFile(c.text, game.dumpJson())) {
        game.log().error("line " + std::to_string(c.line) + ": cannot write " + c.text);
        return 1;
      }
      break;
    case Op::Screenshot:
      if (!game.screenshot(c.text)) {
        game.log().error("line " + std::to_string(c.line) + ": cannot write " + c.text);
        return 1;
      }
      break;
  }
  return 0;
}

namespace {

// The replay's text: a code as it is, a file as its bytes.
std::optional<std::string> replayText(const std::string& replay) {
  // The prefix decides, in all upper or all lower case; anything else is taken as a path, and a
  // file may have at most 1 MiB.
  if (replay.rfind("BFR-", 0) == 0 || replay.rfind("bfr-", 0) == 0) return replay;
  const FileRead file = readRegularFile(replay, 1 << 20);
  if (file.ok()) return file.text;
  std::fprintf(stderr, "brickfall: cannot read the replay %s (%s)\n", replay.c_str(),
               file.missing() ? "there is no such file" : file.problem.c_str());
  return std::nullopt;
}

// Plays it to its end: 0 when it ended as it was played, 1 when it went
// another way, 2 when it could not be played.
int watchHeadless(HeadlessGame& game, const GameHooks& hooks, const std::string& replay) {
  const std::optional<std::string> text = replayText(replay);
  if (!text) return 2;
  if (!hooks.openReplay || !hooks.readyForReplay || !hooks.replayOutcome) return 2;
  // Steps until the game can take a replay, but for 6000 frames at most, which is 100 seconds of
  // game time. After that openReplay is tried anyway.
  for (long i = 0; i < 6000 && !hooks.readyForReplay(game.runtime()); ++i) game.step();
  // A value here is the reason why the replay cannot be opened; an empty result means it is
  // running.
  if (const auto why = hooks.openReplay(game.runtime(), *text)) {
    std::fprintf(stderr, "brickfall: %s\n", why->c_str());
    return 2;
  }
  std::optional<bool> outcome;
  // The limit ends the loop even if no outcome ever comes. A missing outcome then counts as having
  // gone another way and gives 1.
  for (long i = 0; i < Runtime::kMaxVisitFrames + 10 && !outcome; ++i) {
    game.step();
    outcome = hooks.replayOutcome(game.runtime());
  }
  std::printf("replay: %ld frames played; %s\n", game.runtime().playbackFrame(),
              outcome.value_or(false) ? "it ended as it was played" : "it went another way");
  return outcome.value_or(false) ? 0 : 1;
}

}  // namespace

int runHeadless(const HeadlessOptions& options, const GameHooks& hooks) {
  ParsedScript script;
  if (!options.scriptPath.empty()) {
    // A folder, a FIFO or a device is refused, not read as an empty script.
    const FileRead file = readRegularFile(options.scriptPath, kMaxScriptBytes);
    // Checked before the game is built, so a bad script ends the run before the data folder is
    // made or locked.
    if (!file.ok()) {
      std::fprintf(stderr, "brickfall: cannot read the script %s (%s)\n",
                   options.scriptPath.c_str(),
                   file.missing() ? "there is no such file" : file.problem.c_str());
      return 2;
    }
    script = parseScript(file.text);
    if (script.error) {
      std::fprintf(stderr, "brickfall: %s: %s\n", options.scriptPath.c_str(),
                   script.error->message.c_str());
      return 2;
    }
  }
  HeadlessGame game(options, hooks);
  // The first command that fails ends the run, and the commands after it are not tried.
  for (const auto& c : script.commands)
    if (int rc = runScriptCommand(game, c)) return rc;
  // With a replay to watch, options.frames is not used.
  if (!options.replay.empty()) return watchHeadless(game, hooks, options.replay);
  // The frames are a total that includes the script's own: after a script of 100 frames, 600 asked
  // for means 500 more. A script that already ran longer gets none.
  if (options.frames >= 0 && game.runtime().frames() < options.frames)
    game.run(options.frames - game.runtime().frames());
  return 0;
}

}  // namespace bf
