/*
 * Checks how dates are written and read under one fixed culture, in which the month comes before
 * the day in short dates. Formatting goes through FormatDateTime; reading goes through the lenient
 * ParseDateTime or through ParseDateTimeExact, which takes a format, and both return nothing when
 * the text does not fit. The fixture's clock supplies the local offset and today's date, so
 * results do not depend on the machine.
 */
#include "engine/culture/date_format.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using DateFormat = testing::RuntimeTest;

// Day and month differ and are single digits, so swapped fields and missing zeros show up. The
// afternoon hour tells 12-hour from 24-hour output.
const DateTime Sample(2024, 3, 5, 14, 7, 9, 250, DateTimeKind::Local);

TEST_F(DateFormat, StandardAndCustomFormats) {
  // Sets the +01:00 that the "o", "zzz" and "z" cases print for a local time.
  clock->SetOffset(TimeSpan(1, 0, 0));
  struct Case {
    const char* format;
    const char* text;
  };
  // A single letter picks a standard format and longer text is a custom pattern. The "%" makes a
  // lone letter custom, so "%d" gives the day 5 where "d" gives the whole date. Quotes and
  // backslashes mark literal text. "FFFF" drops trailing zeros, so .2500 prints as .25, while "o"
  // keeps all seven digits.
  const Case cases[] = {
      {"G", "03/05/2024 14:07:09"},
      {"", "03/05/2024 14:07:09"},
      {"d", "03/05/2024"},
      {"D", "Tuesday, 05 March 2024"},
      {"F", "Tuesday, 05 March 2024 14:07:09"},
      {"g", "03/05/2024 14:07"},
      {"T", "14:07:09"},
      {"M", "March 05"},
      {"Y", "2024 March"},
      {"s", "2024-03-05T14:07:09"},
      {"o", "2024-03-05T14:07:09.2500000+01:00"},
      {"yyyy-MM-ddTHH':'mm':'sszzz", "2024-03-05T14:07:09+01:00"},
      {"d/M/yy h:mm tt", "5/3/24 2:07 PM"},
      {"ddd MMM d", "Tue Mar 5"},
      {"HH:mm:ss.fff", "14:07:09.250"},
      {"ss.FFFF", "09.25"},
      {"%d", "5"},
      {"'Day' d \\d", "Day 5 d"},
      {"z zz", "+1 +01"},
  };
  for (const Case& c : cases) EXPECT_EQ(Culture::FormatDateTime(Sample, c.format), c.text) << c.format;
  EXPECT_EQ(Culture::FormatDateTime(DateTime(2024, 3, 5, 14, 7, 9), "ss.FFF"), "09");  // no fraction, no point
  // Hour 0 is written as 12 on a 12-hour clock.
  EXPECT_EQ(Culture::FormatDateTime(DateTime(2024, 3, 5, 0, 5, 0), "h tt"), "12 AM");
  // A UTC time prints Z and a zero offset even though the clock is set to +01:00.
  EXPECT_EQ(Culture::FormatDateTime(DateTime(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Utc), "K zzz"), "Z +00:00");
}

TEST_F(DateFormat, EveryTextTheCultureWritesReadsBack) {
  // Includes a leap day and both ends of the supported range. The values are whole seconds,
  // because most formats tried below carry no fraction.
  const DateTime dates[] = {DateTime(2026, 1, 1, 0, 0, 0), DateTime(2024, 2, 29, 23, 59, 59),
                            DateTime(1999, 12, 31, 12, 30, 1), DateTime(1, 1, 1), DateTime(9999, 12, 31, 23, 59, 59)};
  for (const DateTime& d : dates) {
    SCOPED_TRACE(Culture::FormatDateTime(d, "o"));
    EXPECT_EQ(Culture::ParseDateTime(Culture::FormatDateTime(d, "G")), d);
    EXPECT_EQ(Culture::ParseDateTime(Culture::FormatDateTime(d, "F")), d);
    EXPECT_EQ(Culture::ParseDateTime(Culture::FormatDateTime(d, "s")), d);
    // The "d" and "D" formats drop the time, so only the date part can come back.
    EXPECT_EQ(Culture::ParseDateTime(Culture::FormatDateTime(d, "d")), d.date());
    EXPECT_EQ(Culture::ParseDateTime(Culture::FormatDateTime(d, "D")), d.date());
    // With no separators, the field widths in the pattern alone decide where the digits are split.
    EXPECT_EQ(Culture::ParseDateTimeExact(Culture::FormatDateTime(d, "yyyyMMddHHmmss"), "yyyyMMddHHmmss"), d);
  }
  // A tick is 100 ns, so the fraction becomes .2501234, finer than milliseconds. The "o" format
  // must keep all of it.
  DateTime withTicks = Sample.AddTicks(1234);
  EXPECT_EQ(Culture::ParseDateTime(Culture::FormatDateTime(withTicks, "o")), withTicks);
}

TEST_F(DateFormat, LenientFormsOfTheSameCulture) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  // Slashed dates are read month first and dashed ones year first. Missing seconds or times count
  // as zero, letter case and outer spaces do not matter, and a weekday may lead if it fits the
  // date.
  const Case cases[] = {
      {"3/5/2024 2:07:09 PM", DateTime(2024, 3, 5, 14, 7, 9)},
      {"  03/05/2024 14:07  ", DateTime(2024, 3, 5, 14, 7, 0)},
      {"3/5/2024", DateTime(2024, 3, 5)},
      {"5 March 2024", DateTime(2024, 3, 5)},
      {"march 5, 2024", DateTime(2024, 3, 5)},
      {"Tuesday, 5 March 2024 08:00", DateTime(2024, 3, 5, 8, 0, 0)},
      {"2024-03-05", DateTime(2024, 3, 5)},
      {"2024-03-05 14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
      {"14:07", DateTime(2026, 1, 1, 14, 7, 0)},  // a time alone is today, by the app's clock
  };
  for (const Case& c : cases) EXPECT_EQ(Culture::ParseDateTime(c.text), c.expected) << c.text;
}

TEST_F(DateFormat, TextWithAnOffsetReadsAsLocalTime) {
  clock->SetOffset(TimeSpan(2, 0, 0));
  // 14:07 at +01:00 is 13:07 UTC, which is 15:07 on a clock two hours ahead. The text ending in Z
  // gives 16:07 in the same way.
  auto d = Culture::ParseDateTime("2024-03-05T14:07:09+01:00");
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, DateTime(2024, 3, 5, 15, 7, 9));
  EXPECT_EQ(d->kind(), DateTimeKind::Local);
  EXPECT_EQ(Culture::ParseDateTime("2024-03-05T14:07:09Z"), DateTime(2024, 3, 5, 16, 7, 9));
}

TEST_F(DateFormat, TextThatDoesNotParseReadsAsNothing) {
  // Fields outside their range are refused, not carried over: 02/30 does not become March 1. 5
  // March 2024 was a Tuesday, so naming Monday contradicts the date. Text left over after a full
  // date is refused too.
  for (const char* bad :
       {"", "   ", "13/01/2024 00:00:00", "02/30/2024", "02/29/2023", "01/01/2024 24:00:00", "01/01/2024 10:60:00",
        "Monday, 05 March 2024", "yesterday", "01/01/10000", "2024-03-05T14:07:09+99:00", "1/1/2024 13:00 PM",
        "01/01/2024 00:00:00 extra", "99999999999999999999/1/1", "\xff\xfe"}) {
    EXPECT_EQ(Culture::ParseDateTime(bad), std::nullopt) << bad;
  }
  // The exact parser keeps to the given pattern, though the lenient one reads this text.
  EXPECT_EQ(Culture::ParseDateTimeExact("2024-03-05", "dd/MM/yyyy"), std::nullopt);
  EXPECT_EQ(Culture::ParseDateTime(std::string(10'000, '1')), std::nullopt);
}

TEST_F(DateFormat, MonthAndDayNames) {
  EXPECT_EQ(Culture::MonthName(1), "January");
  EXPECT_EQ(Culture::MonthName(12), "December");
  EXPECT_EQ(Culture::AbbreviatedMonthName(9), "Sep");
  // Months count from 1 to 12; a number outside that range gives empty text.
  EXPECT_EQ(Culture::MonthName(0), "");
  EXPECT_EQ(Culture::MonthName(13), "");
  EXPECT_EQ(Culture::DayName(DayOfWeek::Sunday), "Sunday");
  EXPECT_EQ(Culture::AbbreviatedDayName(DayOfWeek::Saturday), "Sat");
}

}  // namespace
}  // namespace slamvik
