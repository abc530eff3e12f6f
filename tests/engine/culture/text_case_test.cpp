/*
 * Checks upper, lower and title case on UTF-8 text, including letters outside ASCII and bytes that
 * do not decode.
 */
#include "engine/culture/text_case.h"

#include <gtest/gtest.h>

namespace slamvik {
namespace {

using namespace engine;

TEST(TextCase, UpperAndLowerCoverUnicode) {
  EXPECT_EQ(Culture::ToUpper("User_123 zoë"), "USER_123 ZOË");
  EXPECT_EQ(Culture::ToUpper("ελλάδα россия"), "ΕΛΛΆΔΑ РОССИЯ");
  EXPECT_EQ(Culture::ToUpper("straße"), "STRAßE");  // one character to one character
  EXPECT_EQ(Culture::ToLower("ÆRØ ŁÓDŹ KÖLN"), "ærø łódź köln");
  EXPECT_EQ(Culture::ToLower("日本 ABC"), "日本 abc");
  EXPECT_EQ(Culture::ToUpper(""), "");
}

TEST(TextCase, InvalidBytesPassThroughUnchanged) {
  // Holds a byte that never occurs in UTF-8, a lead byte without its continuation and a three-byte
  // sequence cut off at the end. The letters around them must still change case.
  const std::string broken = std::string("a\xff") + "b\xc3" + "c\xe2\x82";
  EXPECT_EQ(Culture::ToUpper(broken), std::string("A\xff") + "B\xc3" + "C\xe2\x82");
  EXPECT_EQ(Culture::ToUpper("\xc0\xaf"), "\xc0\xaf");  // an over-long form stays as it was
}

TEST(TextCase, TitleCase) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A hyphen or a digit lets the next letter become a capital, but an apostrophe does not. Words
  // wholly in capitals stay as they are, and "ǆ" takes its own title form, not its upper-case one.
  const Case cases[] = {
      {"hello wORLD", "Hello World"},       {"NBA finals", "NBA Finals"},
      {"o'neil's ball", "O'neil's Ball"},   {"jean-luc picard", "Jean-Luc Picard"},
      {"élodie  ÉCLAIR", "Élodie  ÉCLAIR"}, {"ǆemal", "ǅemal"},
      {"1st place", "1St Place"},           {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Culture::ToTitleCase(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace slamvik
