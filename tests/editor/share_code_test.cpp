// Share codes: every shipped level goes through one and comes back the same;
// a damaged or foreign code is refused and changes nothing.
#include "shell/share_code.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "editor/button_share.hpp"
#include "editor/editor_brick.hpp"
#include "editor/palette_tools.hpp"
#include "shell/screens.hpp"
#include "tests/editor/editor_scene.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

using test::EditorScene;

// Gives the first line of a level's file, which holds the whole level. If the file cannot be
// opened the line stays empty, and no error is raised here.
std::string shippedLine(int level) {
  std::ifstream in(std::string(BRICKFALL_TEST_ASSETS) + "/levels/" + std::to_string(level) +
                   ".dat");
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(ShareCode, EveryShippedLevelComesBackTheSameAndTheCodeIsShort) {
  std::size_t longest = 0;
  for (int level = 1; level <= 64; ++level) {
    SCOPED_TRACE(level);
    const std::string line = shippedLine(level);
    // The records read from the file, not its raw text, are what the code is made from and later
    // compared with.
    const SalvagedLevel file = salvageLevel(line);
    ASSERT_FALSE(file.records.empty());
    const std::optional<std::string> code = encodeShareCode(file.records);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->rfind(kShareCodePrefix, 0), 0u);
    // The search starts at 3, just past the prefix. The characters allowed after it are those of
    // URL-safe base64, so a code can stand in a web address without escaping.
    EXPECT_EQ(code->find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 3),
              std::string::npos);
    const ShareCodeRead read = decodeShareCode(*code);
    ASSERT_EQ(read.error, "");
    // Both sides are written out by the same encoder, so a difference in how the shipped line is
    // formatted does not count, but any change to a brick does.
    EXPECT_EQ(encodeLevel(read.bricks), encodeLevel(file.records));
    // Multiplying the code's length avoids the rounding of an integer division: a code of 100
    // characters needs a line of at least 301.
    EXPECT_LT(code->size() * 3, line.size()) << "a third of the file at most";
    longest = std::max(longest, code->size());
  }
  EXPECT_LT(longest, 700u);
}

TEST(ShareCode, DamagedOrForeignCodesAreRefused) {
  const std::vector<BrickRecord> layout{{80, 246, 0, 255, BrickEffect::None},
                                        {160, 246, 0, 255, BrickEffect::None},
                                        {240, 286, 3, 65280, BrickEffect::Hidden}};
  const std::string code = *encodeShareCode(layout);
  std::string flipped = code;
  // The middle character becomes 'A', or 'B' if it was 'A' already, so the code is sure to differ
  // whatever the encoder gave.
  flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
  const std::string notACode = "That is not a share code";
  const std::string damaged = "That share code is damaged";
  // Text without the prefix is not a code at all; text with it that cannot be read is damaged. The
  // wrapShareCode rows supply the bytes and version directly, so they test what is inside a code,
  // not the loss or change of a character. The last row shows that a higher version gets a message
  // of its own.
  const std::pair<std::string, std::string> cases[] = {
      {"", notACode},
      {"hello", notACode},
      {"{\"bricks\":[]}", notACode},
      {"BF-", damaged},
      {"BF-$$$$", damaged},
      {flipped, damaged},
      {code.substr(0, code.size() - 3), damaged},
      {code + "AA", damaged},
      {wrapShareCode({0xff, 0xff, 0xff}, kShareCodeVersion), damaged},
      {wrapShareCode({0, 1, 0x80}, kShareCodeVersion), damaged},
      {wrapShareCode({0}, 2), "That share code is from a newer version of the game"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    const ShareCodeRead read = decodeShareCode(text);
    EXPECT_EQ(read.error, error);
    // A refusal hands back no bricks, not even those read before the fault was found.
    EXPECT_TRUE(read.bricks.empty());
  }
  EXPECT_EQ(decodeShareCode("  " + code + "\n").error, "") << "spaces around a paste";
  // A brick at a fractional position has no share code: the encoder gives an empty optional and
  // does not round 80.5.
  EXPECT_FALSE(encodeShareCode({{80.5, 246, 0, 255, BrickEffect::None}}));
}

// Codes as chat apps, mail and phones hand them on used to be refused; a
// version byte 0 read as a newer game's; a code of no bricks emptied the grid.
TEST(ShareCode, APastedCodeIsReadAsPeoplePasteItAndAnEmptyOneIsRefused) {
  const std::vector<BrickRecord> layout{{80, 246, 0, 255, BrickEffect::None},
                                        {400, 646, 2, 65280, BrickEffect::LeftRight}};
  const std::string code = *encodeShareCode(layout);
  const std::string body = code.substr(3);
  // The body is cut in two so that the later samples can put a line break or spaces in the middle
  // of it.
  const std::string half = body.substr(0, body.size() / 2), rest = body.substr(body.size() / 2);
  // The samples cover a lower-case prefix, a prefix in non-ASCII characters, plain and typographic
  // quotes, words in front, and white space inside the code. Each must be recognised and then
  // decode to the same layout.
  for (const std::string& pasted :
       {"bf-" + body, "\xef\xbc\xa2\xef\xbc\xa6\xef\xbc\x8d" + body, "\"" + code + "\"",
        "\xe2\x80\x9c" + code + "\xe2\x80\x9d", "Share code: " + code, "share code:'" + code + "'",
        "BF-" + half + "\n" + rest, "BF- " + half + " \r\n " + rest + " "}) {
    SCOPED_TRACE(pasted);
    EXPECT_TRUE(looksLikeShareCode(pasted));
    const ShareCodeRead read = decodeShareCode(pasted);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(encodeLevel(read.bricks), encodeLevel(layout));
  }
  const std::string noBricks = "That share code holds no bricks";
  // One brick at x 5000, outside the room; one colour, 255.
  const std::vector<std::uint8_t> outside = {1, 0xff, 0x01, 1, 0x10, 0, 0x90, 0x4e, 0xec, 0x03};
  // The first and last rows wrap the same bytes and differ only in the version, so the version is
  // what turns "no bricks" into "damaged". The middle row does contain a brick, but its position
  // leaves nothing to keep.
  const std::pair<std::string, std::string> refused[] = {
      {wrapShareCode({0, 0}, kShareCodeVersion), noBricks},
      {wrapShareCode(outside, kShareCodeVersion), noBricks},
      {wrapShareCode({0, 0}, 0), "That share code is damaged"},
  };
  for (const auto& [text, error] : refused) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decodeShareCode(text).error, error);
  }
  EditorScene scene;
  // A brick has to be on the grid beforehand, or a load that wrongly cleared it would look the
  // same as a refused one.
  scene.put(80, 246, 1, kRed);
  scene.load(wrapShareCode({0, 0}, kShareCodeVersion));
  EXPECT_EQ(scene.bricks().size(), 1u) << "an empty code leaves the grid as it was";
  EXPECT_TRUE(scene.drew(noBricks));
}

// Shared from one editor, pasted into the load prompt of another.
TEST(ShareCode, TheEditorCopiesACodeAndTheLoadPromptTakesItBack) {
  // The first tap paints a brick and the second, with the hidden tool, sets its effect. With the
  // brick of index 3 the layout has two bricks that differ in index and effect, so a code that
  // dropped either field would show.
  EditorScene from;
  from.tap(405, 450);
  from.chooseTool(kToolHidden);
  from.tap(405, 450);
  from.chooseTool(3);
  from.tap(605, 850);
  from.tapButton(ButtonShare::kKind);
  const std::string code = from.game().prompt().clipboard;
  ASSERT_TRUE(looksLikeShareCode(code));
  // The code is also the default text of the last prompt, besides being on the clipboard.
  EXPECT_EQ(from.game().prompt().defaults().back(), code);
  EXPECT_TRUE(from.drew("The share code is on the clipboard"));

  EditorScene to;
  // This brick is not in the shared layout: it must survive the damaged code and be gone after the
  // good one.
  to.put(80, 246, 1, kRed);
  to.load(code.substr(0, code.size() - 1));
  EXPECT_TRUE(to.drew("That share code is damaged"));
  EXPECT_EQ(to.bricks().size(), 1u) << "a bad code changes nothing";
  to.load(code);
  EXPECT_EQ(to.control().layoutText(), from.control().layoutText());
  // A layout read from a code is not yet saved as a level, so it counts as a change.
  EXPECT_TRUE(to.control().unsaved());
  EXPECT_TRUE(to.drew("Share code read: 2 bricks"));
}

// A code that arrives from outside (the page's address) on the title opens
// the editor with its layout; a damaged one opens it with the refusal.
TEST(ShareCode, ACodeFromOutsideOpensTheEditorWithIt) {
  EditorScene from;
  from.tap(405, 450);
  from.tapButton(ButtonShare::kKind);
  const std::string code = from.game().prompt().clipboard;
  for (const bool damaged : {false, true}) {
    test::GameFixture fixture;
    fixture.startAt(kRoomIntro);
    // The code arrives while the title is showing, and no button is tapped: the arrival alone must
    // bring up the editor.
    fixture.game().prompt().arrive(damaged ? code.substr(0, code.size() - 2) : code);
    fixture.runUntilScreen(kRoomEditor, 3);
    fixture.game().run(2);
    EXPECT_EQ(fixture.screen().count<EditorBrick>(), damaged ? 0 : 1);
    // The editor has already taken the code, so asking again gives nothing and a later visit would
    // not load it a second time.
    EXPECT_FALSE(fixture.game().prompt().takeArrivedCode()) << "taken once";
    const char* notice = damaged ? "That share code is damaged" : "Share code read: 1 bricks";
    EXPECT_FALSE(fixture.game().canvas().textCalls(notice).empty()) << notice;
  }
}

}  // namespace
}  // namespace bf
