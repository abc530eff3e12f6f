/*
 * Builds short display texts from numbers and strips strings down to plain characters. Both
 * abbreviating overloads return small values in full first and then test the units from the
 * largest down, so the first threshold reached picks the unit and the order of the tests matters.
 */
#include "src/shell/string_extensions.h"

#include <limits>
#include <optional>

#include "engine/culture/number_format.h"
#include "engine/culture/regex.h"

namespace slamvik::StringExtensions {

namespace {
std::string Full(int64_t value) { return Culture::Format("{0:n0}", value); }

std::string Scaled(double value, std::string_view format, std::string_view unit) {
  return Culture::FormatNumber(value, format) + " " + std::string(unit);
}

// From a hundred of the unit up, the whole quotient grouped by thousands.
std::string Whole(int64_t quotient, std::string_view unit) {
  return Culture::FormatNumber(quotient, "#,0") + " " + std::string(unit);
}
}  // namespace

std::string ToAbbreviatedString(int value, int minValue) {
  if (value <= minValue) return Full(value);
  // Only the largest int reads in billions; everything else up to it reads in millions.
  if (value == std::numeric_limits<int>::max()) return Scaled(value / 1e9, "0.##", "B");
  // The unit is chosen before rounding, so 999,999 stays in thousands and its 999.999 rounds up to
  // 1000.
  if (value >= 1'000'000) return Scaled(value / 1e6, "0.##", "M");
  if (value >= 10'000) return Scaled(value / 1e3, "0.##", "K");
  return Full(value);
}

std::string ToAbbreviatedString(int64_t value, int64_t minValueToAbbreviate) {
  if (value <= minValueToAbbreviate) return Full(value);
  // Integer division cuts the rest off, while the one-decimal branches round: 123,999,999 gives
  // "123 M", but 99,999,999 gives "100 M".
  if (value >= 100'000'000'000) return Whole(value / 1'000'000'000, "B");
  if (value >= 10'000'000'000) return Scaled(static_cast<double>(value) / 1e9, "0.#", "B");
  if (value >= 100'000'000) return Whole(value / 1'000'000, "M");
  if (value >= 10'000'000) return Scaled(static_cast<double>(value) / 1e6, "0.#", "M");
  if (value >= 100'000) return Whole(value / 1'000, "K");
  if (value >= 10'000) return Scaled(static_cast<double>(value) / 1e3, "0.#", "K");
  return Full(value);
}

std::string AddOrdinal(int value) {
  std::string text = std::to_string(value);
  if (value <= 0) return text;
  // The last two digits go first: 111 leaves 11 and takes "th", while 21 falls through to its last
  // digit, 1, and takes "st".
  switch (value % 100) {
    case 11:
    case 12:
    case 13:
      return text + "th";
  }
  switch (value % 10) {
    case 1:
      return text + "st";
    case 2:
      return text + "nd";
    case 3:
      return text + "rd";
    default:
      return text + "th";
  }
}

std::string ToAlphaNumeric(std::string_view str, bool stripWhiteSpace) {
  // Compiled once; the helpers run on the main thread only.
  static const std::optional<Regex> notAllowed = Regex::Compile("[^a-zA-Z0-9 -]");
  static const std::optional<Regex> whiteSpace = Regex::Compile("\\s+");
  // Tabs and line breaks are outside the allowed set and go here in either mode; the second pass
  // has only blanks left to remove.
  std::string out = notAllowed->Replace(str, "");
  if (stripWhiteSpace) out = whiteSpace->Replace(out, "");
  return out;
}

}  // namespace slamvik::StringExtensions
