#include "engine/ini_store.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(IniDocumentTest, ReadsSectionsKeysAndIgnoresNoise) {
  const auto doc = IniDocument::parse(
      "; comment\n[gamesave]\nlevel = 12\r\n  ratecount=-10000000 \ngarbage "
      "line\n[other]\nlevel=3\n");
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
  doc.set("gamesave", "level", "64");
  const auto again = IniDocument::parse(doc.text());
  EXPECT_EQ(*again.find("gamesave", "level"), "64");
  EXPECT_EQ(*again.find("gamesave", "audiostate"), "0");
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
