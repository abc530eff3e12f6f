#pragma once
// Dates and times as text in the app's one fixed culture, so every date the game writes
// reads back: month and day names in English, "/" between date parts, ":" between time
// parts, 24-hour clock.
//
// Standard formats: "d" MM/dd/yyyy; "D" dddd, dd MMMM yyyy; "f" and "F" the long date with
// HH:mm and HH:mm:ss; "g" and "G" (also "") the short date with HH:mm and HH:mm:ss;
// "t" HH:mm; "T" HH:mm:ss; "M" MMMM dd; "Y" yyyy MMMM; "s" yyyy-MM-ddTHH:mm:ss;
// "o" yyyy-MM-ddTHH:mm:ss.fffffffK; "u" yyyy-MM-dd HH:mm:ssZ.
// Custom formats use d dd ddd dddd, M MM MMM MMMM, y yy yyyy, H HH h hh, m mm, s ss,
// f... and F... (fractions of a second), t tt (AM/PM), z zz zzz and K (offset), quoted
// 'literal' or "literal" text, \x for one literal character, and % before a one-letter
// custom format.
//
// Offsets: a Local or Unspecified date shows the clock's current local offset; Utc shows
// +00:00 ("Z" for K). Text that carries an offset or "Z" reads as local time (kind Local),
// converted with the current local offset.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace engine::Culture {

std::string FormatDateTime(const DateTime& value, std::string_view format = "G");

// Reads the fixed culture's own texts: the general form "MM/dd/yyyy HH:mm:ss" (one or two
// digits for month, day and hour; seconds, a fraction and AM/PM optional), the short date,
// the long date with or without a time, and ISO 8601 "yyyy-MM-ddTHH:mm:ss" with an optional
// fraction and offset. Blanks around the text are allowed. Anything else, or an impossible
// date such as 02/30/2026, reads as nothing.
std::optional<DateTime> ParseDateTime(std::string_view text);
// Reads text of exactly one custom or standard format.
std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format);

// 1..12 and Sunday..Saturday; out-of-range months give "".
std::string_view MonthName(int month);
std::string_view AbbreviatedMonthName(int month);
std::string_view DayName(DayOfWeek day);
std::string_view AbbreviatedDayName(DayOfWeek day);

}  // namespace engine::Culture
