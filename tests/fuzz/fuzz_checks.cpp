/*
 * Feeds arbitrary bytes to the game's readers and aborts as soon as a result breaks a rule. A
 * refusal by a reader is allowed; what it accepts must be in range, and for the saved formats is
 * written out, read again and compared. The three checks that need a running game each keep their
 * own PlayBench in a function-local static, built on first use and reused for later inputs. Two of
 * them borrow only its services and config and swap in a MemoryStorage, so that the files can be
 * compared as plain strings. The editor check ends by passing its output to the level check.
 */
#include "tests/fuzz/fuzz_checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/game_hooks.hpp"
#include "shell/share_code.hpp"
#include "engine/ini_store.hpp"
#include "engine/services.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/headless/script.hpp"
#include "play/brick.hpp"
#include "play/level.hpp"
#include "shell/game_state.hpp"
#include "shell/my_level_results.hpp"
#include "shell/replay_file.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf::fuzz {

namespace {

// Ends the process instead of returning or throwing, so no check goes on with a value that has
// already broken its rule.
[[noreturn]] void violated(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// Unlike assert, this evaluates its condition in builds with NDEBUG too, which matters because
// some callers pass a call that does the work, such as ini.close().
void require(bool ok, const char* what) {
  if (!ok) violated(what);
}

// Views the input without copying it, so the result is valid only as long as the caller's buffer.
// The bytes may contain NULs and need no terminator, since the length is carried along.
std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One headless game on the play screen, kept for the whole fuzzing run, in
// which levels are built from the fuzzed files.
struct PlayBench {
  // Declared before the game so that it is destroyed after it: the game has its data directory for
  // its whole life.
  test::TempDir dir;
  std::unique_ptr<HeadlessGame> game;
  PlayBench() {
    HeadlessOptions options;
    options.dataDir = dir.path();
    options.assetsDir = BRICKFALL_TEST_ASSETS;
    options.level = 1;
    game = std::make_unique<HeadlessGame>(options, makeGameHooks());
    while (game->runtime().screen().name() != kRoomMainGame) game->step();
  }
};

// Files in memory, for readers that go through Storage.
struct MemoryStorage : Storage {
  // An ordered map from name to whole content, so a copy of it is a snapshot of the storage, and
  // comparing two copies with == shows any file added, removed or changed.
  std::map<std::string, std::string> files;
  bool exists(const std::string& name) const override { return files.count(name) > 0; }
  FileRead read(const std::string& name, std::size_t maxBytes) const override {
    auto it = files.find(name);
    if (it == files.end()) return {};
    // A file over the limit is reported as unreadable and never cut short; one of exactly maxBytes
    // is still read.
    if (it->second.size() > maxBytes) return {ReadStatus::Unreadable, {}, "too large", true};
    return {ReadStatus::Ok, it->second, {}};
  }
  bool writeAll(const std::string& name, std::string_view t) override {
    files[name] = std::string(t);
    return true;
  }
  bool rename(const std::string& from, const std::string& to) override {
    auto it = files.find(from);
    if (it == files.end() || files.count(to) > 0) return false;  // never replaces a file
    // Adding the new name leaves `it` valid, as inserting into a std::map does not invalidate
    // iterators, so the content can be moved over before the old entry is erased.
    files[to] = std::move(it->second);
    files.erase(from);
    return true;
  }
  std::string lastError() const override { return {}; }
  std::string describe() const override { return "memory"; }
};

// Compares field by field, so a setting or progress value that is added to the save is covered by
// checkSavedProgress only once it is listed here too.
bool sameProgress(const GameState& a, const GameState& b) {
  const Progress &p = a.progress, &q = b.progress;
  const Settings &s = a.settings, &t = b.settings;
  return p.levelReached == q.levelReached && p.starsCount == q.starsCount && p.stars == q.stars &&
         p.rateMeCount == q.rateMeCount && s.audioState == t.audioState &&
         s.musicState == t.musicState && s.vibration == t.vibration &&
         s.reducedMotion == t.reducedMotion && s.brickMarks == t.brickMarks && s.serves == t.serves;
}

}  // namespace

// Works in two stages: the parsed records are checked by themselves, then the same bytes are built
// into a real level and the bricks on the screen are compared with those records.
void checkLevelReader(const std::uint8_t* data, std::size_t size) {
  const LevelFile file = parseLevel(text(data, size));
  if (file.error) {
    require(file.records.empty(), "a failed read still gave records");
    return;
  }
  require(file.records.size() <= kMaxLevelBricks, "a level read more bricks than a level has");
  int countable = 0;
  for (const BrickRecord& r : file.records) {
    require(r.type >= 0 && r.type <= 3, "a record's type is out of range");
    require(brickInRange(r.x, r.y), "a record's position is out of range");
    // Counts the bricks of type 0 or 1 that are not hidden, as an upper bound for brickCount
    // below. Records of type 0, type 1 with the Hidden effect, and type 3 give 1.
    countable += (r.type <= 1 && r.effect != BrickEffect::Hidden);
  }
  // A level that reads without error always builds, with its bricks and stars.
  static PlayBench bench;
  // The number in the name matches the level the bench was started with. Each input overwrites the
  // file of the one before.
  bench.dir.write("campaign-1.dat", std::string(text(data, size)));
  Screen& screen = bench.game->runtime().screen();
  require(!createLevel(screen).has_value(), "a readable level did not build");
  const auto bricks = screen.all<Brick>();
  // The bench is reused, so this also demands that the bricks of an earlier input are gone; any
  // left over would make the count too high.
  require(bricks.size() == file.records.size(), "the level built a different number of bricks");
  int stars = 0;
  for (const Brick* b : bricks) {
    if (b->powerup == PowerUpKind::Star) {
      ++stars;
      require(b->type == 0 || b->type == 1, "an unbreakable brick holds a star");
    }
  }
  require(stars <= 3, "more than three star bricks");
  const auto& state = static_cast<const GameState&>(bench.game->runtime().app());
  require(state.brickCount <= countable, "brickCount above the countable bricks");
  // Recounts from the screen, since a brickCount that is merely below the bound could still
  // disagree with the bricks that are there.
  require(state.brickCount == countableBricks(screen), "brickCount is not what is left to break");
  // Comes last because a frame of play may change the bricks and counts compared above. Nothing is
  // required of the result; the frame only has to run through.
  bench.game->step();  // one frame of play with these bricks
}

void checkStarsReader(const std::uint8_t* data, std::size_t size) {
  const auto doc = StarsDocument::decode(text(data, size));
  if (!doc) return;
  // The lengths are checked first because the loop below indexes both arrays up to 199.
  require(doc->stars.size() == 200 && doc->scores.size() == 200, "arrays are not 200 long");
  for (std::size_t i = 0; i < 200; ++i) {
    const double s = doc->stars[i], p = doc->scores[i];
    // A NaN fails here as well, since every comparison with it is false. An entry of 2.5 fails
    // because its floor is 2.
    require(s >= 0 && s <= 3 && s == std::floor(s), "a star entry is not 0..3 whole");
    // Scores have no upper bound here, so infinity has to be excluded by name: it is >= 0 and
    // equals its own floor.
    require(p >= 0 && p == std::floor(p) && std::isfinite(p), "a score is not a whole number >= 0");
  }
  // What is written reads back as the same document, unrepaired.
  bool repaired = true;
  // The flag starts out true, so the check passes only if decode itself clears it.
  const auto again = StarsDocument::decode(doc->encode(), &repaired);
  require(again && !repaired, "an encoded document does not read back cleanly");
  require(again->stars == doc->stars && again->scores == doc->scores, "the round trip changed it");
}

void checkSettingsReader(const std::uint8_t* data, std::size_t size) {
  MemoryStorage storage;
  storage.files["data002"] = std::string(text(data, size));
  const char* keys[] = {"level", "starcount", "ratecount", "audiostate", "musicState"};
  double values[5];
  IniStore ini(storage, "data002");
  ini.open();
  // A save writes back every key it read, and what it writes reads back the same.
  const std::string saved = ini.document().text();
  // Compares the text with a second pass over itself, not with the raw input, which may be laid
  // out in a way the document does not keep.
  require(IniDocument::parse(saved).text() == saved, "a save changed the settings it read");
  for (int i = 0; i < 5; ++i) {
    // A key the input lacks reads as the fallback 1 and is then written as 1, so after this loop
    // all five keys are in the store.
    values[i] = ini.read("gamesave", keys[i], 1);
    require(std::isfinite(values[i]), "a setting read back as a non-finite number");
    ini.write("gamesave", keys[i], values[i]);
  }
  // The second store below reads from the same storage, so the first must have written its values
  // before that one opens.
  require(ini.close(), "the settings could not be written");
  // Every value survives a save exactly.
  IniStore again(storage, "data002");
  again.open();
  // The fallback differs from the 1 used above on purpose: a key lost in the save would read as
  // -12345 and fail, where a fallback of 1 could hide the loss.
  for (int i = 0; i < 5; ++i)
    require(again.read("gamesave", keys[i], -12345) == values[i], "a setting changed in a save");
}

void checkSavedProgress(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = text(data, size);
  static PlayBench bench;  // for its services, with the files kept in memory instead
  MemoryStorage storage;
  const std::size_t nul = input.find('\0');
  // Without a NUL, substr takes the whole input. With one, "ab\0cd" gives the settings "ab" and
  // the stars "cd"; further NULs stay in the stars part.
  storage.files[kSettingsFile] = std::string(input.substr(0, nul));
  if (nul != std::string_view::npos) storage.files[kStarsFile] = std::string(input.substr(nul + 1));
  const Services& game = bench.game->runtime().services();
  // Filled by position, so the order must follow the members of Services. Only the third entry
  // differs from the bench's own, which sends file access to the map.
  Services services{game.canvas, game.audio,   storage,      game.clock,  game.random,
                    game.log,    game.prompt,  game.browser, game.device, game.analytics,
                    game.ads,    game.sprites, game.fonts};
  const GameConfig& config = static_cast<const GameState&>(bench.game->runtime().app()).config;
  GameState first(config);
  loadProgress(services, first);
  if (!first.saves.refused.empty()) {
    // Taken after the load, so that only what saveIni does to the files is judged.
    const auto files = storage.files;
    saveIni(services, first);
    require(storage.files == files, "a refused save wrote a file");
    return;
  }
  saveIni(services, first);
  require(!first.saves.failing, "the progress could not be saved");
  // The input may be incomplete or oddly written, so the comparison starts from the game's own
  // first save. The second load must then leave these files untouched as well as refuse nothing.
  const auto saved = storage.files;
  // A fresh state, so that what it holds after loading comes from the files and not from `first`.
  GameState again(config);
  loadProgress(services, again);
  require(again.saves.refused.empty() && storage.files == saved,
          "progress the game saved itself was found damaged");
  require(sameProgress(first, again), "the progress changed in a save");
}

void checkMyLevelResults(const std::uint8_t* data, std::size_t size) {
  static PlayBench bench;  // for its services, with the files kept in memory instead
  MemoryStorage storage;
  storage.files[kMyLevelResultsFile] = std::string(text(data, size));
  const Services& game = bench.game->runtime().services();
  Services services{game.canvas, game.audio,   storage,      game.clock,  game.random,
                    game.log,    game.prompt,  game.browser, game.device, game.analytics,
                    game.ads,    game.sprites, game.fonts};
  const GameConfig& config = static_cast<const GameState&>(bench.game->runtime().app()).config;
  GameState first(config);
  // No load is called for explicitly: this lookup on a fresh state comes before the loop because
  // the levels looped over are the ones it brought in.
  const MyLevelResult before = myLevelResult(services, first, 5);
  for (const auto& [level, result] : first.myLevelResults.levels)
    require(level >= 1 && result.stars >= 0 && result.stars <= 3 && result.score >= 0 &&
                result.score <= kMaxScore,
            "a result read is out of range");
  // Copied before the win is recorded, to keep the results as the input gave them.
  const auto known = first.myLevelResults.levels;
  recordMyLevelResult(services, first, 5, {2, 1200});
  require(!first.myLevelResults.unsaved, "a win could not be saved");
  const std::string saved = storage.files[kMyLevelResultsFile];
  GameState again(config);
  const MyLevelResult after = myLevelResult(services, again, 5);
  // Stars and score are merged separately. With 3 stars and 900 points stored, the win of 2 stars
  // and 1200 points must leave 3 and 1200.
  require(after.stars == std::max(2.0, before.stars) &&
              after.score == std::max(Score{1200}, before.score),
          "the win was not merged into what was stored");
  for (const auto& [level, result] : known) {
    const MyLevelResult now = myLevelResult(services, again, level);
    // Uses >= and not ==, because level 5 may be among the known levels and may have been raised
    // by the win.
    require(now.stars >= result.stars && now.score >= result.score, "a save lowered a result");
  }
  // A result of zeros cannot improve on level 5, which by now has at least 2 stars and 1200
  // points, so the file must keep its exact bytes.
  recordMyLevelResult(services, again, 5, {0, 0});
  require(storage.files[kMyLevelResultsFile] == saved, "saving again gave other bytes");
}

void checkScriptReader(const std::uint8_t* data, std::size_t size) {
  const ParsedScript script = parseScript(text(data, size));
  // The commands are checked even when the script also has an error, so a partly read script is
  // held to the same rules.
  for (const ScriptCommand& c : script.commands) {
    require(c.line >= 1, "a command has no line number");
    require(std::isfinite(c.x) && std::isfinite(c.y), "a command has a non-finite point");
    // A key command lets go with -1; only a wait must not be negative.
    require(c.op != ScriptCommand::Op::Wait || c.count >= 0, "a wait is negative");
  }
  if (script.error) require(script.error->line >= 1, "an error has no line number");
}

void checkEditorRoundTrip(const std::uint8_t* data, std::size_t size) {
  const SalvagedLevel loaded = salvageLevel(text(data, size));
  require(loaded.records.size() <= kMaxLevelBricks, "the editor kept more bricks than a level has");
  const std::string saved = encodeLevel(loaded.records);
  const SalvagedLevel again = salvageLevel(saved);
  // Skipped or damaged records are accepted in the first load, whose input is arbitrary, but not
  // here, where the input is the editor's own output.
  require(again.skipped == 0 && !again.damaged, "the editor could not read back a file it wrote");
  require(again.records.size() == loaded.records.size(), "a save and load changed the bricks");
  // Compares by index, so the order of the bricks has to survive as well as their values.
  for (std::size_t k = 0; k < loaded.records.size(); ++k) {
    const BrickRecord &a = loaded.records[k], &b = again.records[k];
    require(a.x == b.x && a.y == b.y && a.type == b.type && a.colour == b.colour &&
                a.effect == b.effect,
            "a save and load changed a brick");
  }
  require(encodeLevel(again.records) == saved, "saving again gave other bytes");
  if (loaded.records.empty()) return;  // play refuses a level of no bricks, and says so
  // Uses play's reader, which can refuse a file outright, where the editor's salvages what it can.
  const LevelFile played = parseLevel(saved);
  require(!played.error, "play refused a level the editor wrote");
  require(played.records.size() == loaded.records.size(), "play read other bricks");
  checkLevelReader(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
}

namespace {

void checkShareCodeRead(const ShareCodeRead& read) {
  // An empty error text is what marks a code as accepted.
  if (!read.error.empty()) {
    require(read.bricks.empty(), "a refused share code gave bricks");
    return;
  }
  require(read.bricks.size() <= kMaxLevelBricks, "a share code gave more bricks than a level has");
  for (const BrickRecord& b : read.bricks)
    require(brickInRange(b.x, b.y) && b.type >= 0 && b.type <= 3 && b.colour >= 0 &&
                b.colour <= 16777215,
            "a share code gave a brick out of range");
  const std::optional<std::string> again = encodeShareCode(read.bricks);
  require(again.has_value(), "bricks read from a share code could not be shared again");
  const ShareCodeRead reread = decodeShareCode(*again);
  // Compares the two layouts through their encoded level text, which covers order and content
  // without a comparison of each field.
  require(reread.error.empty() && encodeLevel(reread.bricks) == encodeLevel(read.bricks),
          "a share code written again read back other bricks");
  // A code for no bricks is accepted, but play refuses an empty level, so the last check is left
  // out for it.
  if (read.bricks.empty()) return;
  require(!parseLevel(encodeLevel(read.bricks)).error, "play refused a shared layout");
}

}  // namespace

void checkShareCode(const std::uint8_t* data, std::size_t size) {
  checkShareCodeRead(decodeShareCode(text(data, size)));
  // The same bytes as a packed layout under a good checksum, which random
  // changes to a code would hardly ever keep.
  checkShareCodeRead(decodeShareCode(
      wrapShareCode(std::vector<std::uint8_t>(data, data + size), kShareCodeVersion)));
}

namespace {

void checkReplayRead(const ReplayRead& read) {
  if (!read.replay) {
    require(!read.error.empty(), "a refused replay gave no message");
    return;
  }
  const Replay& r = *read.replay;
  require(r.stars >= 0 && r.stars <= 3 && r.level >= 1 && r.endFrame >= 0,
          "a replay was read with fields out of range");
  const std::vector<std::uint8_t> again = encodeReplay(r);
  const ReplayRead reread =
      decodeReplay(std::string_view(reinterpret_cast<const char*>(again.data()), again.size()));
  // Compares encoding with encoding, not with the input, which may be a replay code and not the
  // bytes of a file.
  require(reread.replay && encodeReplay(*reread.replay) == again,
          "a replay written again read back otherwise");
  InputRecord::Reader reader(r.visit.input);
  InputState in;
  long frames = 0;
  while (reader.next(in)) {
    require(std::isfinite(in.x) && std::isfinite(in.y),
            "a replay gave a position that is no number");
    ++frames;
  }
  // Equality catches a reader that runs past the recorded number of frames as well as one that
  // stops early.
  require(frames == r.visit.input.frames(), "a replay's input ended before its last frame");
}

}  // namespace

void checkReplay(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(text(data, size));
  checkReplayRead(decodeReplay(bytes));
  checkReplayRead(decodeReplayCode(bytes));
  // The same bytes as a replay's fields under a good checksum, which random
  // changes to a file would hardly ever keep.
  std::string framed = "BFR" + bytes;
  // This is the common bitwise CRC-32: it starts with all bits set, uses the reflected polynomial
  // and is inverted at the end. It covers the "BFR" prefix too.
  std::uint32_t crc = 0xffffffffu;
  // The bytes are taken as unsigned char so that values from 0x80 up are not sign-extended into
  // the upper bits of crc.
  for (unsigned char c : framed) {
    crc ^= c;
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  // Appends the checksum with its lowest byte first: 0x11223344 becomes 44 33 22 11.
  for (int k = 0; k < 4; ++k) framed.push_back(static_cast<char>(crc >> (8 * k)));
  checkReplayRead(decodeReplay(framed));
}

}  // namespace bf::fuzz
