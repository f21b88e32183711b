/*
 * Pins down how a StarsDocument turns into text and back. Encoding gives a single line; decoding
 * gives no document when the text is not one whole JSON object, and otherwise repairs what it
 * finds and reports that through an optional flag.
 */
#include "shell/stars_document.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(StarsDocumentTest, EncodesOnOneLineAndDecodesBack) {
  StarsDocument doc;
  doc.stars[63] = 3;
  doc.scores[63] = 123450;
  const std::string text = doc.encode();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Starts as true so that decode must itself clear it for an intact text.
  bool repaired = true;
  const auto back = StarsDocument::decode(text, &repaired);
  ASSERT_TRUE(back);
  EXPECT_FALSE(repaired);
  EXPECT_EQ(back->stars, doc.stars);
  EXPECT_EQ(back->scores, doc.scores);
  EXPECT_EQ(back->totalStars(), 3);
}

TEST(StarsDocumentTest, MembersAreFoundByKeyInAnyOrder) {
  std::string text = "{\"scores\":[10],\"stars\":[2]}";
  const auto doc = StarsDocument::decode(text);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->stars[0], 2);
  EXPECT_EQ(doc->scores[0], 10);
}

TEST(StarsDocumentTest, WhatIsNotAnObjectIsNotADocument) {
  for (const char* text : {"", "[]", "42", "{\"stars\":", "null", "\xff\xfe", "{} trailing"})
    EXPECT_FALSE(StarsDocument::decode(text)) << text;
  // Nesting this deep must be turned down without exhausting the stack.
  EXPECT_FALSE(StarsDocument::decode(std::string(100000, '[')));
}

TEST(StarsDocumentTest, RepairsEntriesIntoRangeAsWholeNumbers) {
  bool repaired = false;
  // 4 is lowered to 3, -2 and -5 are raised to 0, 1.7 becomes 1 and 99.9 becomes 99; null and true
  // count as 0.
  const auto doc = StarsDocument::decode(
      "{\"stars\":[4,-2,1.7,null,true],\"scores\":[-5,99.9,1e300]}", &repaired);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(repaired);
  EXPECT_EQ(
      (std::vector<int>{doc->stars[0], doc->stars[1], doc->stars[2], doc->stars[3], doc->stars[4]}),
      (std::vector<int>{3, 0, 1, 0, 0}));
  EXPECT_EQ(doc->scores[0], 0);
  EXPECT_EQ(doc->scores[1], 99);
  EXPECT_EQ(doc->stars.size(), 200u);
}

}  // namespace
}  // namespace bf
