#include "tests/determinism/scenario_hashes.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/game_hooks.hpp"
#include "engine/sprite.hpp"
#include "platform/common/directory_storage.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/headless/script.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf::test {

// A scenario's name is also its script's file name and the first word of its labels. Positions
// matter too: the repeat test takes entry 1.
const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> list = {
      {"title", 1, 0},     {"won_level", 1, 53},  // portals, power-ups, bullets and two balls
      {"fireball", 5, 53}, {"lost_level", 1, 1}, {"reveal", 3, 0},
      {"editor", 1, 0},    {"paused", 1, 1},  // the pause panel, resumed, paused by going away,
                                              // left
  };
  return list;
}

namespace {

// FNV-1a, 64 bits: stable across builds and machines.
class Hasher {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      // Unsigned overflow wraps modulo 2^64, which FNV-1a relies on.
      value_ *= 1099511628211ULL;
    }
  }
  // The length goes in first, so that "ab" then "c" hashes differently from "a" then "bc".
  void text(const std::string& s) {
    number(static_cast<double>(s.size()));
    bytes(s.data(), s.size());
  }
  // Takes the exact bit pattern, so even 0.0 and -0.0 differ.
  void number(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bytes(&bits, sizeof bits);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

std::uint64_t hashText(const std::string& s) {
  Hasher h;
  h.bytes(s.data(), s.size());
  return h.value();
}

}  // namespace

std::uint64_t hashPicture(const std::vector<DrawCall>& calls) {
  Hasher h;
  for (const DrawCall& c : calls) {
    h.number(static_cast<int>(c.type));
    // A call without a sprite still adds an empty name, which keeps the sequence of fields the
    // same for all calls.
    h.text(c.sprite != nullptr ? c.sprite->name : std::string());
    for (double v : {double(c.frame), c.x, c.y, c.x2, c.y2, c.left, c.top, c.xscale, c.yscale,
                     c.angle, c.width, c.alpha})
      h.number(v);
    for (int colour : c.colours) h.number(colour);
    for (int e : {int(c.font), int(c.halign), int(c.valign), int(c.outline), int(c.blend)})
      h.number(e);
    h.text(c.text);
  }
  return h.value();
}

namespace {

std::uint64_t hashFiles(const std::string& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    // The lock a running copy holds on the folder is no save.
    if (entry.is_regular_file() && entry.path().filename() != DirectoryStorage::kLockFile)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  Hasher h;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    h.text(std::filesystem::relative(path, dir).string());
    h.text(content.str());
  }
  return h.value();
}

std::string readScript(const std::string& name) {
  const std::string path =
      std::string(BRICKFALL_TEST_SOURCE_DIR) + "/tests/determinism/" + name + ".script";
  std::ifstream in(path, std::ios::binary);
  // A missing script must stop the run, or an empty one would be played in its place.
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<LabelledHash> hashScenario(const Scenario& scenario) {
  const ParsedScript script = parseScript(readScript(scenario.name));
  if (script.error)
    throw std::runtime_error(scenario.name + ".script line " + std::to_string(script.error->line) +
                             ": " + script.error->message);
  // Declared before the game, so that the directory outlives it.
  TempDir dir;
  HeadlessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.seed = scenario.seed;
  options.level = scenario.level;
  options.keepLog = true;
  HeadlessGame game(options, makeGameHooks());
  std::vector<LabelledHash> out;
  for (const ScriptCommand& c : script.commands) {
    if (c.op == ScriptCommand::Op::Dump) {
      const std::string label = scenario.name + " " + c.text;
      // Both hashes describe the same moment: no step runs between them.
      out.push_back({label + " state", hashText(game.dumpJson())});
      out.push_back({label + " picture", hashPicture(game.canvas().calls())});
    } else if (c.op != ScriptCommand::Op::Screenshot) {
      runScriptCommand(game, c);
    }
  }
  out.push_back({scenario.name + " files", hashFiles(dir.path())});
  return out;
}

std::string formatHashes(const std::vector<LabelledHash>& hashes) {
  std::string out;
  for (const LabelledHash& h : hashes) {
    // Room for 16 digits and the terminator; zero padding writes 255 as 00000000000000ff.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h.hash));
    out += h.label + " " + hex + "\n";
  }
  return out;
}

}  // namespace bf::test
