// Short number texts for counters, ordinal places and text cleaning.
#include "src/shell/string_extensions.h"

#include <gtest/gtest.h>

#include <climits>

namespace slamvik {
namespace {

// Compares StringExtensions results with exact texts, mostly from tables of an input and its
// expected output. EXPECT_EQ lets the remaining rows run after a failure, and the value streamed
// behind it names the row that failed.
TEST(StringExtensions, AbbreviatedInts) {
  struct Case {
    int value;
    // A strict lower bound: INT_MAX with a minimum of INT_MAX stays in full. Negative values stay
    // in full even above it, as -25000 over -100000 does.
    int minValue;
    const char* text;
  };
  const Case cases[] = {
      {999, 9999, "999"},
      {1000, 9999, "1,000"},
      {9999, 9999, "9,999"},
      {10000, 9999, "10 K"},
      {25000, 9999, "25 K"},
      {12345, 9999, "12.35 K"},
      {999999, 9999, "1000 K"},  // 999.999 to two decimals
      {1000000, 9999, "1 M"},
      {1500000, 9999, "1.5 M"},
      {2147483646, 9999, "2147.48 M"},
      {INT_MAX, 9999, "2.15 B"},            // in billions, not "2147.48 B"
      {5000, 0, "5,000"},                   // above the minimum but under ten thousand: in full
      {INT_MAX, INT_MAX, "2,147,483,647"},  // never abbreviated when not above the minimum
      {50000000, 100000000, "50,000,000"},
      {-2500000, 9999, "-2,500,000"},
      {-25000, -100000, "-25,000"},
      {0, 9999, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::ToAbbreviatedString(c.value, c.minValue), c.text) << c.value;
}

TEST(StringExtensions, AbbreviatedLongs) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // Unlike the int form, one decimal at most: 12.345 K gives "12.3 K" and 99.999 K rounds up to
  // "100 K". From 100 units on the fraction is cut, so 999.999 M gives "999 M".
  const Case cases[] = {
      {9999, "9,999"},         {10000, "10 K"},         {12345, "12.3 K"},          {99999, "100 K"},
      {123456, "123 K"},       {10000000, "10 M"},      {12345678, "12.3 M"},       {999999999, "999 M"},
      {12345678901, "12.3 B"}, {123456789012, "123 B"}, {1234567890123, "1,234 B"}, {-50000, "-50,000"},
  };
  // Typed as int64_t so that both arguments pick the 64-bit overload.
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::ToAbbreviatedString(c.value, int64_t{0}), c.text) << c.value;
  EXPECT_EQ(StringExtensions::ToAbbreviatedString(int64_t{5000000}, int64_t{5000000}), "5,000,000");
}

TEST(StringExtensions, Ordinals) {
  // 11, 12 and 13 take "th" whatever hundreds precede them, while 21 goes by its last digit. Zero
  // and negatives get no suffix.
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},   {11, "11th"},   {12, "12th"},
      {13, "13th"},   {21, "21st"},   {22, "22nd"},     {23, "23rd"}, {101, "101st"}, {111, "111th"},
      {112, "112th"}, {113, "113th"}, {1002, "1002nd"}, {0, "0"},     {-3, "-3"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(StringExtensions::AddOrdinal(value), text) << value;
}

TEST(StringExtensions, ToAlphaNumericKeepsLettersDigitsBlanksAndHyphens) {
  // Blanks are not merged: both spaces before "Team" survive.
  EXPECT_EQ(StringExtensions::ToAlphaNumeric("Jo-Jo's  Team #1!", false), "Jo-Jos  Team 1");
  EXPECT_EQ(StringExtensions::ToAlphaNumeric("Jo-Jo's  Team #1!", true), "Jo-JosTeam1");
  EXPECT_EQ(StringExtensions::ToAlphaNumeric("Zoë\tÅ", false), "Zo") << "non-ASCII letters and tabs go";
  EXPECT_EQ(StringExtensions::ToAlphaNumeric("", true), "");
}

}  // namespace
}  // namespace slamvik
