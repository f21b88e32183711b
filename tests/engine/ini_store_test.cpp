/*
 * Feeds INI text to the parser, looks values up by section and key, and writes documents out to
 * parse them again. The central check is that one pass of parsing and writing settles the text, so
 * a second pass changes nothing, even for damaged input. The last test covers the number
 * formatting, where text turned back into a double must give the very same value.
 */
#include "engine/ini_store.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(IniDocumentTest, ReadsSectionsKeysAndIgnoresNoise) {
  const auto doc = IniDocument::parse(
      "; comment\n[gamesave]\nlevel = 12\r\n  ratecount=-10000000 \ngarbage "
      "line\n[other]\nlevel=3\n");
  // Stops the test on a missing key, as the next line dereferences the pointer.
  ASSERT_NE(doc.find("gamesave", "level"), nullptr);
  EXPECT_EQ(*doc.find("gamesave", "level"), "12");
  EXPECT_EQ(*doc.find("gamesave", "ratecount"), "-10000000");
  EXPECT_EQ(*doc.find("other", "level"), "3");
  EXPECT_EQ(doc.find("gamesave", "missing"), nullptr);
}

TEST(IniDocumentTest, TextReadsBackTheSameValues) {
  IniDocument doc;
  doc.set("gamesave", "level", "65");
  doc.set("gamesave", "audiostate", "0");
  // Setting a key again replaces its value: 65 goes in first, and 64 is what must come back.
  doc.set("gamesave", "level", "64");
  const auto again = IniDocument::parse(doc.text());
  EXPECT_EQ(*again.find("gamesave", "level"), "64");
  EXPECT_EQ(*again.find("gamesave", "audiostate"), "0");
}

// What a save writes must read back as what was read, whatever the file held.
TEST(IniDocumentTest, WrittenTextReadsBackAsTheSameDocument) {
  struct Case {
    const char* text;
    const char* section;
    const char* key;
    const char* value;  // nullptr: the key must not be there
  };
  // The last row has a carriage return inside its value, not at a line end, so it stays, as do the
  // later equals signs. In the row before it, level belongs to the nameless section and must not
  // leak into other.
  const Case cases[] = {
      {"\xEF\xBB\xBF[gamesave]\nlevel=7\n", "gamesave", "level", "7"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF[gamesave]\nlevel=7\n", "gamesave", "level", "7"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF[x]m\xEF\xBB\xBF[g = 02\nlevel=8\n", "x", "level", "8"},
      {"[gamesave]\nlevel=3\n\xEF\xBB\xBF[gamesave]\nlevel=9\nstarcount=4\n", "gamesave",
       "starcount", "4"},
      {"[other]\nlevel=3\n[]\nlevel=5\n", "other", "level", "3"},
      {"[other]\nx=3\n[]\nlevel=5\n", "other", "level", nullptr},
      {"\xEF\xBB\xBF\xEF\xBB\xBF[gamesave]m\xEF\xBB\xBF[g\r\xE8levcl = 02\x01\x02_ames\n\x9F"
       "e]\r\nlevel=8l`tec\r &&&%%%=&",
       "gamesave", "level", "8l`tec\r &&&%%%=&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const IniDocument doc = IniDocument::parse(c.text);
    const IniDocument again = IniDocument::parse(doc.text());
    EXPECT_EQ(again.text(), doc.text());
    const std::string* value = again.find(c.section, c.key);
    if (c.value == nullptr) {
      EXPECT_EQ(value, nullptr);
      // The key must be absent from the first parse too, not just lost in the writing.
      EXPECT_EQ(doc.find(c.section, c.key), nullptr);
    } else {
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(*value, c.value);
    }
  }
}

TEST(FormatNumberTest, WholeNumbersHaveNoDecimalsAndOthersRoundTrip) {
  EXPECT_EQ(formatNumber(-10000000), "-10000000");
  EXPECT_EQ(formatNumber(65), "65");
  EXPECT_EQ(formatNumber(0), "0");
  EXPECT_EQ(std::stod(formatNumber(0.1)), 0.1);
  EXPECT_EQ(std::stod(formatNumber(1.0 / 3)), 1.0 / 3);
}

}  // namespace
}  // namespace bf
