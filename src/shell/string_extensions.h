#pragma once
// Numbers as short texts for counters and places, and text cleaning. Thousands separators and
// the decimal point are the app's culture's ("," and ".").

#include <cstdint>
#include <string>
#include <string_view>

#include "src/slamvik.h"

namespace slamvik::StringExtensions {

// A value not above minValue in full ("9,999"). Above it: the largest int in billions
// ("2.15 B"), a million or more in millions ("1.5 M"), ten thousand or more in thousands
// ("25 K", and 999,999 as "1000 K"), with at most two decimals and no trailing zeros; anything
// smaller in full.
std::string ToAbbreviatedString(int value, int minValue);
// A value not above minValueToAbbreviate in full. Above it, from 10,000 up: thousands,
// millions or billions with one decimal below a hundred of the unit ("12.3 M"), whole and
// grouped from a hundred up ("123 M", "1,234 B"); anything smaller in full.
std::string ToAbbreviatedString(int64_t value, int64_t minValueToAbbreviate);
// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "111th"; 0 and below as plain
// numbers.
std::string AddOrdinal(int value);
// Only ASCII letters, digits, blanks and hyphens kept; with stripWhiteSpace, white space
// removed too.
std::string ToAlphaNumeric(std::string_view str, bool stripWhiteSpace);

}  // namespace slamvik::StringExtensions
