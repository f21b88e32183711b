/*
 * Turns the command line into an AppOptions, then into the settings of whichever runner is chosen.
 * parseOptions walks the arguments once, writing fields as it goes and stopping at the first
 * problem, whose text it returns; fields set before that keep their new values. headlessOptions
 * and sdlOptions then copy the fields across and rely on the checks already made there.
 */
#include "app/options.hpp"

#include <charconv>
#include <cstring>

namespace bf {

namespace {

// The whole text must be the number: from_chars has to succeed and stop exactly at the end. So
// "12" passes, while "12x", "", "+5" and a value too large for T fail. With "12x", out has already
// been set to 12, so callers must not use it after a false result.
template <class T>
bool parseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto r = std::from_chars(text, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Splits at the first 'x': "390x844" gives 390 and 844, while "390x844x2" fails because "844x2" is
// not a whole number. Both sides must lie between 1 and 16384.
bool parseWindow(const char* text, int& w, int& h) {
  const char* x = std::strchr(text, 'x');
  if (x == nullptr) return false;
  const std::string ws(text, x);
  return parseNumber(ws.c_str(), w) && parseNumber(x + 1, h) && w > 0 && h > 0 && w <= 16384 &&
         h <= 16384;
}

}  // namespace

const char* usageText() {
  return "usage: brickfall [--headless] [--data-dir DIR] [--seed N] [--script FILE]\n"
         "                 [--frames N] [--level N] [--device android|ios]\n"
         "                 [--window WxH] [--autoplay] [--assets DIR]\n"
         "                 [--renderer auto|accelerated|software] [--replay FILE|CODE]\n"
         "       brickfall --version | --help\n";
}

const char* helpText() {
  return "usage: brickfall [OPTION]...\n"
         "Brickfall, a brick-breaker of 64 levels in 8 worlds.\n"
         "\n"
         "  --level N           start level N (1 to 64)\n"
         "  --data-dir DIR      keep progress and your own levels in DIR\n"
         "  --window WxH        open the window at that size (e.g. 390x844)\n"
         "  --renderer KIND     auto, accelerated or software\n"
         "  --device KIND       play as on a phone: android or ios\n"
         "  --autoplay          let the bot keep the ball in play\n"
         "  --replay FILE       watch a replay (a .bfr file, or a BFR- code)\n"
         "  --seed N            the random seed (headless: 1 unless given); a window\n"
         "                      started with one plays frame for frame as the\n"
         "                      headless game, its start-up as long\n"
         "  --frames N          stop after N frames\n"
         "  --assets DIR        read the game's images, sounds and levels from DIR\n"
         "  --headless          run without a window (needs --data-dir), for tests:\n"
         "    --script FILE     the input to play, one command a line\n"
         "  --version           print the version and exit\n"
         "  -h, --help          print this help and exit\n";
}

const char* versionText() {
  return "brickfall " BRICKFALL_VERSION "\n";
}

std::optional<std::string> parseOptions(int argc, char** argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value, even one starting with a dash, and advances
    // the loop's own i so that it is not read again as an option. Gives null when the option comes
    // last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--data-dir" || arg == "--assets" || arg == "--script") {
      const char* v = value();
      // Checked before the assignment below, since a std::string cannot be assigned from a null
      // pointer.
      if (v == nullptr) return arg + " needs a value";
      (arg == "--data-dir" ? o.dataDir : arg == "--assets" ? o.assetsDir : o.scriptPath) = v;
    } else if (arg == "--replay") {
      const char* v = value();
      if (v == nullptr) return "--replay needs a replay file or a BFR- code";
      o.replay = v;
    } else if (arg == "--seed") {
      // Parsed into a plain integer first, so that o.seed stays empty unless a valid seed was
      // given; the two runners treat a missing seed differently.
      std::uint64_t seed = 0;
      const char* v = value();
      if (v == nullptr || !parseNumber(v, seed)) return "--seed needs a whole number";
      o.seed = seed;
    } else if (arg == "--frames") {
      const char* v = value();
      // Negative counts are refused, which leaves the default of -1 to mean that no count was
      // given. Zero is accepted.
      if (v == nullptr || !parseNumber(v, o.frames) || o.frames < 0)
        return "--frames needs a whole number";
    } else if (arg == "--level") {
      // A local keeps a refused level out of o.level, whose default 0 lies outside the accepted
      // range and so means no level was asked for.
      int level = 0;
      const char* v = value();
      if (v == nullptr || !parseNumber(v, level) || level < 1 || level > 64)
        return "--level needs a level from 1 to 64";
      o.level = level;
    } else if (arg == "--device") {
      const char* v = value();
      // A missing value becomes an empty string, which matches no kind and gets the same message
      // as a wrong one.
      const std::string d = v != nullptr ? v : "";
      if (d == "android")
        o.device = DeviceKind::Android;
      else if (d == "ios")
        o.device = DeviceKind::IOS;
      else if (d == "desktop")
        o.device = DeviceKind::Desktop;
      else
        return "--device takes android, ios or desktop";
    } else if (arg == "--window") {
      const char* v = value();
      if (v == nullptr || !parseWindow(v, o.windowWidth, o.windowHeight))
        return "--window takes WIDTHxHEIGHT, e.g. 390x844";
    } else if (arg == "--renderer") {
      const char* v = value();
      o.renderer = v != nullptr ? v : "";
      if (o.renderer != "auto" && o.renderer != "accelerated" && o.renderer != "software")
        return "--renderer takes auto, accelerated or software";
    } else {
      return "unknown option " + arg;
    }
  }
  // Checked after the loop so that --headless and --data-dir may come in either order.
  if (o.headless && o.dataDir.empty()) return "--headless needs --data-dir DIR";
  return std::nullopt;
}

HeadlessOptions AppOptions::headlessOptions() const {
  HeadlessOptions h;
  h.dataDir = dataDir;
  h.assetsDir = assetsDir;
  h.scriptPath = scriptPath;
  h.replay = replay;
  // Without --seed a headless run uses 1, so repeated runs start from the same seed.
  h.seed = seed.value_or(1);
  h.frames = frames;
  h.level = level;
  h.device = device;
  // Only the fact that a size was given is passed on. The width is 0 by default and parseWindow
  // accepts none below 1, so above 0 means --window was used.
  h.windowSizeGiven = windowWidth > 0;
  return h;
}

#ifdef BRICKFALL_HAS_SDL
SdlOptions AppOptions::sdlOptions() const {
  SdlOptions s;
  s.dataDir = dataDir;
  s.assetsDir = assetsDir;
  s.seed = seed;
  s.level = level;
  s.device = device;
  s.windowWidth = windowWidth;
  s.windowHeight = windowHeight;
  s.autoplay = autoplay;
  s.replay = replay;
  s.frames = frames;
  // parseOptions lets through just three names, so what is left here is "auto".
  s.renderer = renderer == "software"      ? RendererKind::Software
               : renderer == "accelerated" ? RendererKind::Accelerated
                                           : RendererKind::Auto;
  return s;
}
#endif

}  // namespace bf
