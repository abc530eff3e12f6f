/*
 * Checks number formatting, composite format strings, rounding and parsing, all with a point for
 * decimals and a comma for thousands. Formatting takes standard codes such as "n0" or custom
 * patterns such as "0.##", while the parsers return nothing for text they cannot read in full.
 * Formatting rounds halves away from zero, but Round and RoundToInt round them to the even
 * neighbour, so the two must not be swapped.
 */
#include "engine/culture/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/log.h"

namespace slamvik {
namespace {

using namespace engine;

TEST(NumberFormat, WholeNumbers) {
  struct Case {
    int value;
    const char* format;
    const char* text;
  };
  // "0" forces a digit while "#" leaves out a leading zero, so 0 under "#,#" prints nothing. A
  // comma just before the point divides by 1000, turning 1500 into 1.5. Semicolons separate the
  // positive, negative and zero patterns, and the negative one supplies its own sign. Digits
  // beyond the pattern go in at its left end, so 123456 under "0-00" gives 1234-56.
  const Case cases[] = {
      {0, "#,#", ""},
      {7, "#,#", "7"},
      {1234567, "#,#", "1,234,567"},
      {-1234, "#,###", "-1,234"},
      {999, "#,###", "999"},
      {1234, "n0", "1,234"},
      {1234, "N2", "1,234.00"},
      {0, "n0", "0"},
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "D2", "123"},
      {7, "00", "07"},
      {255, "X", "FF"},
      {-1, "X", "FFFFFFFF"},
      {0xFF00FF, "X8", "00FF00FF"},
      {171, "x", "ab"},
      {42, "", "42"},
      {42, "G", "42"},
      {INT_MIN, "", "-2147483648"},
      {1500, "0,.0", "1.5"},
      {-5, "0;(0);zero", "(5)"},
      {0, "0;(0);zero", "zero"},
      {12, "'#'0", "#12"},
      {5, "+0", "+5"},
      {1234, "00-00", "12-34"},
      {123456, "0-00", "1234-56"},
  };
  for (const Case& c : cases) EXPECT_EQ(Culture::FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
  // Hex shows the two's complement bits, so the width of the type decides the count: 8 digits for
  // int, 16 for int64_t.
  EXPECT_EQ(Culture::FormatNumber(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  // The smallest value has no positive counterpart in its type, so simply negating it to print the
  // digits would overflow.
  EXPECT_EQ(Culture::FormatNumber(INT64_MIN, "D"), "-9223372036854775808");
}

TEST(NumberFormat, RealNumbersRoundHalfAwayFromZeroAfterTheirSignificantDigits) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // As a double, 1.005 lies slightly below 1.005. Taken to 15 significant digits first, it becomes
  // a true half and rounds to 1.01. A value that rounds to zero loses its minus sign, as -0.001
  // shows, and 9.999 carries into a new digit.
  const Case cases[] = {
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1234.5, "n0", "1,235"},
      {1.005, "0.00", "1.01"},
      {0.5, "0.##", "0.5"},
      {0.5, "#.##", ".5"},
      {2.0, "0.##", "2"},
      {0.256, "0%", "26%"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {-0.001, "0.00", "0.00"},
      {9.999, "0.00", "10.00"},
      {1.0 / 3, "", "0.333333333333333"},
      {1e20, "", "1E+20"},
      {1e-7, "", "1E-07"},
      {123.456, "F1", "123.5"},
      {0.0, "#,#", ""},
      {99.5, "D3", "100"},
      {1.5, "G", "1.5"},
      {-1234.5678, "N", "-1,234.57"},
      {1e15, "#,#", "1,000,000,000,000,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Culture::FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
  EXPECT_EQ(Culture::FormatNumber(0.1f + 0.2f), "0.3");
  EXPECT_EQ(Culture::FormatNumber(0.125f, "0.00"), "0.13");
  // A float shows 7 significant digits where a double shows 15.
  EXPECT_EQ(Culture::FormatNumber(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(Culture::FormatNumber(0.1f, "R"), "0.1");
  // "R" writes as many digits as are needed to read the same value back, so the tiny error in the
  // sum becomes visible.
  EXPECT_EQ(Culture::FormatNumber(0.1 + 0.2, "R"), "0.30000000000000004");
  EXPECT_EQ(Culture::FormatNumber(std::nan(""), "0.00"), "NaN");
  EXPECT_EQ(Culture::FormatNumber(-HUGE_VAL), "-Infinity");
}

TEST(NumberFormat, CompositeFormatting) {
  EXPECT_EQ(Culture::Format("{0:n0}", 1234), "1,234");
  EXPECT_EQ(Culture::Format("{0}Days, {1}Hrs", 1, 5), "1Days, 5Hrs");
  EXPECT_EQ(Culture::Format("+{0}", 25), "+25");
  EXPECT_EQ(Culture::Format("{0:D2}:{1:D2}", 3, 7), "03:07");
  // A positive width pads on the left and a negative one on the right.
  EXPECT_EQ(Culture::Format("[{0,5}|{1,-4}]", "ab", 7), "[   ab|7   ]");
  EXPECT_EQ(Culture::Format("{{literal}} {0:0.0}", 2.25f), "{literal} 2.3");
  EXPECT_EQ(Culture::Format("{1} {0}", "a", "b"), "b a");
  Log::SetEchoToStderr(false);
  // Index 2 has no argument and x is not a number. A bad format string comes back unchanged
  // instead of failing.
  EXPECT_EQ(Culture::Format("{2} and {x}", 1), "{2} and {x}");
  EXPECT_EQ(Culture::Format("open {0", 1), "open {0");
  Log::SetEchoToStderr(true);
}

TEST(NumberFormat, RoundingInCodeIsHalfToEven) {
  EXPECT_EQ(Culture::Round(2.5), 2);
  EXPECT_EQ(Culture::Round(3.5), 4);
  EXPECT_EQ(Culture::Round(-2.5), -2);
  // 0.125 and 0.375 are exact in binary, so these are true halves: 0.12 and 0.38 both end in an
  // even digit.
  EXPECT_EQ(Culture::Round(0.125, 2), 0.12);
  EXPECT_EQ(Culture::Round(0.375, 2), 0.38);
  EXPECT_EQ(Culture::RoundToInt(0.5), 0);
  EXPECT_EQ(Culture::RoundToInt(1.5), 2);
  // Converting an out-of-range double or NaN to int directly is undefined in C++, so these results
  // are fixed: too large gives INT_MAX and NaN gives INT_MIN.
  EXPECT_EQ(Culture::RoundToInt(1e30), INT_MAX);
  EXPECT_EQ(Culture::RoundToInt(std::nan("")), INT_MIN);
}

TEST(NumberFormat, ParsingReadsWhatItWritesAndNothingElse) {
  EXPECT_EQ(Culture::ParseInt(" -42 "), -42);
  EXPECT_EQ(Culture::ParseInt("+7"), 7);
  EXPECT_EQ(Culture::ParseInt("2147483647"), INT_MAX);
  EXPECT_EQ(Culture::ParseInt64("-9223372036854775808"), INT64_MIN);
  // 2147483648 is one past INT_MAX and is refused, not wrapped. Grouping commas, hex prefixes and
  // digits from other scripts are refused as well.
  for (const char* bad : {"", " ", "-", "2147483648", "1.5", "1,000", "12a", "0x10", "--1", "١٢"})
    EXPECT_EQ(Culture::ParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(Culture::ParseInt64("9223372036854775808"), std::nullopt);

  // Unlike ParseInt, this parser accepts grouping commas, but not one that comes before the first
  // digit.
  EXPECT_EQ(Culture::ParseDouble("1,234.5"), 1234.5);
  EXPECT_EQ(Culture::ParseDouble(" -0.25 "), -0.25);
  EXPECT_EQ(Culture::ParseDouble("1.5e3"), 1500);
  EXPECT_EQ(Culture::ParseDouble(".5"), 0.5);
  EXPECT_EQ(Culture::ParseDouble("-Infinity"), -HUGE_VAL);
  EXPECT_TRUE(std::isnan(*Culture::ParseDouble("NaN")));
  // 1e999 is too large for a double and counts as a failure; infinity is read only when it is
  // spelled out.
  for (const char* bad : {"", ".", "1.2.3", "1e", "e5", ",5", "1 000", "0,5e", "abc", "1e999"})
    EXPECT_EQ(Culture::ParseDouble(bad), std::nullopt) << bad;
  EXPECT_EQ(Culture::ParseFloat("-6.0206"), -6.0206f);
  // 1e39 would fit a double but is above the largest float, about 3.4e38.
  EXPECT_EQ(Culture::ParseFloat("1e39"), std::nullopt);
  // The values include the largest float and a very small one, and each must come back exactly.
  for (float f : {0.1f, -80.0f, 3.4028235e38f, 1e-7f}) EXPECT_EQ(Culture::ParseFloat(Culture::FormatNumber(f, "R")), f);
}

}  // namespace
}  // namespace slamvik
