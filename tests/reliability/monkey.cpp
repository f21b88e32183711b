/*
 * Plays the headless game for a frame budget as a careless player would, over many launches on one
 * data directory. The outer loop changes files between launches. The inner one counts down a
 * launch and its phases, and each phase sets the rates at which frame() draws input before
 * stepping the game. An errand runs inside the start of a phase and steps the game itself, so its
 * frames use up the budget too. The choices come from the driver's one seeded generator, so
 * adding, removing or reordering a draw changes everything after it.
 */
#include "tests/reliability/monkey.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "editor/editor_control.hpp"
#include "engine/ini_store.hpp"
#include "levelselect/ratemeapp.hpp"
#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "play/level_error.hpp"
#include "play/powerup.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"

namespace bf::reliability {

namespace {

constexpr long kShortestLaunch = 5000, kLongestLaunch = 40000;
constexpr long kShortestPhase = 20, kLongestPhase = 900;
constexpr long kAnswersAhead = 3;

// What a player might type at the editor's prompt, sensible or not.
const std::vector<std::string>& answers() {
  // Plain level numbers sit beside near misses: 64 and 65 straddle the last level, 300 nines
  // overflow every built-in integer type, and signs, spaces, hex and exponent forms test how
  // strictly the text is parsed.
  static const std::vector<std::string> list = {
      "1",        "2",  "3",     "7",        "12",
      "64",       "65", "100",   "9999",     "",
      "0",        "-3", "10000", "abc",      "../stars",
      "data002",  "5 ", " 5",    "1e3",      "0x10",
      "4.5",      "+8", "5\n6",  "\xd9\xa3", std::string(300, '9'),
      "stars.bad"};
  return list;
}

// Levels the bot wins in moments, so that the Level Complete panel comes
// often.
constexpr const char* kTinyLevels[] = {
    R"({"bricks":[440,600,0,255,""]})",
    R"({"bricks":[200,400,1,65280,"",600,400,0,16776960,"LR",400,800,2,0,""]})",
    R"({"bricks":[120,300,0,255,"",680,300,3,0,"",120,900,3,0,"",400,500,0,65535,"HIDE"]})",
    R"({"bricks":[80,246,0,4235519,"UD",760,246,0,4235519,"UD"]})",
    R"({"bricks":[440,600,0,255,"HIDE",120,900,2,0,""]})",  // nothing to win until hit
    R"({"bricks":[440,600,3,0,""]})",                       // one portal, nowhere to go
};

// Files a player could not make, but a crash or a bad disk could.
constexpr const char* kBrokenLevels[] = {
    "",           "\x01\x02\xff\xfe",           R"({"bricks":[1,2,3)", R"({"bricks":"none"})",
    "[[[[[[[[[[", R"({"bricks":[0,0,9,0,""]})", R"({"bricks":[]})",
};

}  // namespace

Monkey::Monkey(long frames, std::uint64_t seed, bool verbose, std::pair<int, int> levels)
    : RunDriver(frames, seed, true, levels, true), verbose_(verbose) {}

void Monkey::run() {
  while (!done()) {
    // The first launch gets the directory untouched, so a start without prepared files is covered
    // as well.
    if (launches() > 0) prepareFiles();
    launch();
    // The new game has its own prompt, whose captions these counters are compared with, so they
    // restart with it.
    answersQueued_ = promptsSeen_ = 0;
    launchLeft_ = random().integer(kShortestLaunch, kLongestLaunch);
    // launch() has already raised the count, so this fires once, as the second launch begins. The
    // first launch pays for one-time allocations, which would otherwise look like heap growth.
    if (launches() == 2) bounds().warmedUp();
    while (launchLeft_-- > 0 && !done()) {
      // phaseLeft_ starts at 0, so the very first pass opens a phase. A length of 20 gives 21
      // calls of frame(): one in the pass that draws it and 20 more until the counter is back at
      // 0.
      if (phaseLeft_-- <= 0) newPhase();
      frame();
    }
  }
  // Refusal of writes must end before the closing checks of the files on disk.
  setSaves(false);
  finish();
}

// --- Between launches: the data directory ----------------------------------

void Monkey::prepareFiles() {
  // The writes below go to the same disk, so a block left from the last launch is lifted first.
  setSaves(false);
  // One draw picks the setup: 25% tiny levels, 15% a broken level, 15% changed progress, 10%
  // damaged files, 10% failing saves, and the last 25% leaves the files as the previous launch
  // left them.
  const double pick = random().real01();
  if (pick < 0.25) {
    writeTinyLevels();
  } else if (pick < 0.4) {
    const std::string name = "campaign-" + std::to_string(random().integer(1, 8)) + ".dat";
    dir().write(name,
                kBrokenLevels[random().integer(0, static_cast<int>(std::size(kBrokenLevels)) - 1)]);
  } else if (pick < 0.55) {
    // Editing the parsed document instead of writing a new one keeps the other settings the game
    // has stored.
    IniDocument doc = IniDocument::parse(dir().read(kSettingsFile));
    doc.set("gamesave", "ratecount", formatNumber(random().integer(18, 25)));
    if (chance(0.5)) doc.set("gamesave", "level", formatNumber(random().integer(1, 65)));
    dir().write(kSettingsFile, doc.text());
  } else if (pick < 0.65) {
    damageFiles();
  } else if (pick < 0.75) {
    // Nothing lifts this before launch(), so the game also starts up while saves fail.
    setSaves(true);
  }
  tally_["setups"] += 1;
}

void Monkey::writeTinyLevels() {
  // Four neighbouring levels are replaced, 1-4 at the lowest and 9-12 at the highest, so winning
  // one leads to another short one. Each is drawn separately and the same layout may repeat.
  const int first = random().integer(1, 9);
  for (int i = 0; i < 4; ++i)
    dir().write("campaign-" + std::to_string(first + i) + ".dat",
                kTinyLevels[random().integer(0, static_cast<int>(std::size(kTinyLevels)) - 1)]);
}

// Damage a crash, a bad disk or a hand edit could do.
void Monkey::damageFiles() {
  const std::string stars = dir().read(kStarsFile);
  IniDocument settings = IniDocument::parse(dir().read(kSettingsFile));
  switch (random().integer(0, 5)) {
    case 0:
      // Cuts the file as an interrupted write would: 101 bytes become 50, and an empty file stays
      // empty.
      dir().write(kStarsFile, stars.substr(0, stars.size() / 2));
      break;
    case 1:
      // Thousands of unclosed arrays test how the reader copes with deep nesting.
      dir().write(kStarsFile, std::string(4096, '['));
      break;
    case 2:
      dir().write(kStarsFile, R"({"stars":[3,3,"x",-1,7],"scores":{}})");
      break;
    case 3: {
      // The result is well formed, but holds stars for entries past the last campaign level.
      StarsDocument beyond = StarsDocument::decodeOrEmpty(stars);
      for (int i = kNumLevels; i < StarsDocument::kEntries; ++i)
        beyond.stars[static_cast<std::size_t>(i)] = 3;
      dir().write(kStarsFile, beyond.encode());
      break;
    }
    case 4:
      dir().write(kSettingsFile, "\xff\xfe[gamesave]\nlevel = banana\nratecount = 1e999\n");
      break;
    default: {
      // Numbers that parse but make no sense as a level or a switch. The draws below use fixed
      // index ranges, so they must change with the length of these arrays.
      const char* levels[] = {"0", "-4", "2.5", "1e300", "66"};
      const char* flags[] = {"7", "-1", "0.5", "2"};
      settings.set("gamesave", "level", levels[random().integer(0, 4)]);
      settings.set("gamesave", chance(0.5) ? "audiostate" : "musicState",
                   flags[random().integer(0, 3)]);
      dir().write(kSettingsFile, settings.text());
      break;
    }
  }
}

// The disk takes no more bytes: saves fail.
void Monkey::setSaves(bool blocked) {
  // Repeating a call with the same value changes nothing: a guard already held is kept, and
  // resetting an empty optional does nothing.
  if (blocked && !refused_) refused_.emplace();
  if (!blocked) refused_.reset();
}

// --- Within a launch: input ------------------------------------------------

void Monkey::newPhase() {
  phaseLeft_ = random().integer(kShortestPhase, kLongestPhase);
  // In the second half of the budget every new phase becomes an errand while anything is still
  // missing; before that only one in four does, leaving room for chance to get there.
  const bool behind = frames() > budget() / 2;
  if ((behind || chance(0.25)) && (coverage().nextLevel() || !coverage().nextPlace().empty())) {
    runErrand();
    tally_["errands"] += 1;
  }
  // Each rate has a one in five chance of being off for the whole phase, so some phases lack a
  // kind of input altogether. For the back key the two draws add up: 0.7 + 0.3 * 0.2 means it is
  // off in 76% of phases.
  auto rate = [this](double low, double high) {
    return chance(0.2) ? 0 : random().real(low, high);
  };
  rates_.press = rate(0.001, 0.2);
  rates_.release = rate(0.001, 0.2);
  rates_.move = rate(0.01, 1);
  rates_.back = chance(0.7) ? 0 : rate(0.0001, 0.01);
  rates_.arrow = rate(0.0005, 0.02);
  rates_.nearControl = random().real01();
  rates_.autoplay = chance(0.5);
  game().setAutoplay(rates_.autoplay);
  if (chance(0.015)) setSaves(!refused_);  // the disk fills or frees up mid-game
  tally_["phases"] += 1;
  if (verbose_)
    std::printf("frame %ld: new phase on %s, autoplay %s\n", frames(), screenName().c_str(),
                rates_.autoplay ? "on" : "off");
}

// Goes on purpose where the random input has not been yet.
void Monkey::runErrand() {
  setSaves(false);
  Errands& to = errands();
  const std::string place = coverage().nextPlace();
  // Leftover random answers would be taken by the errand's own prompts. With the queue empty, the
  // answers queued equal the prompts asked so far, which is what the next line records.
  game().prompt().clearAnswers();
  answersQueued_ = static_cast<long>(game().prompt().captions().size());
  // Here and below a step that fails just ends the errand. Random play resumes from wherever it
  // stopped, and the place stays missing for a later errand.
  if (!to.toTitle()) return;
  // Missing levels come first; the editor's places wait until every level asked for has been seen.
  if (coverage().nextLevel() || place == "pause panel") {
    if (!to.playCampaign()) return;
    to.pauseAndResume();
    // step() feeds the coverage, so the next missing level is asked for anew each time round; 0
    // means none is left.
    for (int level = coverage().nextLevel(); level > 0 && !done(); level = coverage().nextLevel())
      if (!to.stepTo(level) || !wait(2)) break;
    return;
  }
  if (!to.openEditor() || !to.undoRedo()) return;
  if (place == "share") to.shareAndLoadBack();
  if (place == "test-play") to.testPlay(random().integer(30, 300));
  if (place == "My levels" || place == "a My level played") {
    if (!to.saveAs(random().integer(1, 9)) || !to.toTitle()) return;
    to.playAMyLevel(random().integer(30, 300));
  }
}

// Each action draws its own point, so a press and a release in one frame can land far apart. The
// tally is taken before step(), on the screen that received the input.
void Monkey::frame() {
  if (chance(rates_.move)) {
    const Point p = randomPoint();
    game().move(p.x, p.y);
  }
  if (chance(rates_.press)) {
    const Point p = randomPoint();
    game().press(p.x, p.y);
  }
  if (chance(rates_.release)) {
    const Point p = randomPoint();
    game().release(p.x, p.y);
  }
  if (chance(rates_.back)) game().key("back");
  if (chance(rates_.arrow)) game().key(chance(0.5) ? "pageup" : "pagedown");
  if (screenName() == kRoomEditor) queueAnswers();
  count();
  step();
}

// On something of the screen, or anywhere, now and then off the screen.
Point Monkey::randomPoint() {
  if (chance(rates_.nearControl)) {
    // With no usable target the list is empty, pickOne() returns null and the point is drawn from
    // the whole screen instead.
    std::vector<Entity*> targets;
    for (const auto& e : screen().entities())
      if (e->alive() && e->visible && !e->box().empty()) targets.push_back(e.get());
    if (Entity* e = pickOne(targets)) {
      const Rect b = e->box();
      return {random().real(b.left, b.right), random().real(b.top, b.bottom)};
    }
  }
  // Reaches 200 past each edge of the 960 by 1600 screen.
  if (chance(0.05)) return {random().real(-200, 1160), random().real(-200, 1800)};
  return {random().real(0, 960), random().real(0, 1600)};
}

// Answers wait in the headless prompt, which takes them at once.
void Monkey::queueAnswers() {
  // The number of captions serves as the count of prompts asked, including those raised during an
  // errand.
  const long asked = static_cast<long>(game().prompt().captions().size());
  if (asked > promptsSeen_) tally_["editor: prompts answered"] += asked - promptsSeen_;
  promptsSeen_ = asked;
  // With 5 queued and 2 asked, three are still waiting and none is added. Otherwise about one
  // frame in twenty adds one, so a prompt may also find the queue empty.
  if (answersQueued_ - asked >= kAnswersAhead || !chance(0.05)) return;
  const auto& list = answers();
  game().prompt().queueAnswer(
      list[static_cast<std::size_t>(random().integer(0, static_cast<int>(list.size()) - 1))]);
  ++answersQueued_;
}

// --- What was reached ------------------------------------------------------

void Monkey::count() {
  // One frame can raise several entries, so the tally does not add up to the number of frames.
  const Screen& s = screen();
  const std::string& name = s.name();
  tally_[name] += 1;
  if (name == kRoomIntro && s.exists<RateMeApp>()) tally_["title with the rate prompt"] += 1;
  if (name == kRoomMainGame) {
    if (s.exists<GameWon>()) tally_["play: Level Complete panel"] += 1;
    if (s.exists<GameOver>()) tally_["play: Game Over panel"] += 1;
    if (s.exists<LevelError>()) tally_["play: level that cannot be played"] += 1;
    if (s.exists<Powerup>()) tally_["play: power-up falling"] += 1;
    for (const Ball* ball : s.all<Ball>())
      if (ball->stuck) {
        tally_["play: ball held on the bat"] += 1;
        // Counts frames with a held ball, not held balls.
        break;
      }
  }
  if (refused_) tally_["saves failing"] += 1;
}

}  // namespace bf::reliability
