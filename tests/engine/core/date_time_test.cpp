/*
 * Checks calendar arithmetic on DateTime and the replaceable time source behind Clock. The
 * DateTime tests work on plain values, while the Clock test installs a process-wide source and has
 * to remove it before it ends.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace engine {
namespace {

TEST(DateTime, CivilFieldsRoundTrip) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // The cases cover years 1 and 9999 at the ends, the leap day of 2000, and 1 March 2100, a year
  // divisible by 100 but not 400 that has no 29 February.
  const Case cases[] = {{1, 1, 1, 0, 0, 0},       {1970, 1, 1, 0, 0, 0},   {2000, 2, 29, 23, 59, 59},
                        {2024, 12, 31, 12, 0, 0}, {2100, 3, 1, 6, 30, 15}, {9999, 12, 31, 23, 59, 59}};
  for (const auto& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.mo);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), c.h);
    EXPECT_EQ(t.minute(), c.mi);
    EXPECT_EQ(t.second(), c.s);
  }
  EXPECT_EQ(DateTime(1970, 1, 1).ToUnixSeconds(), 0.0);
  EXPECT_EQ(DateTime(2026, 12, 27).dayOfWeek(), DayOfWeek::Sunday);
}

TEST(DateTime, ArithmeticSaturatesAndMonthsClampTheDay) {
  DateTime t(2024, 1, 31);
  // February has no 31st, so the day drops to the month's last, the 29th in leap year 2024.
  EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(t.AddDays(1), DateTime(2024, 2, 1));
  EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)).totalHours(), 24.0);
  EXPECT_EQ(DateTime::MaxValue().AddDays(10), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime(2024, 13, 40).month(), 12);  // out-of-range parts clamp
}

TEST(Clock, ManualClockDrivesNowAndOffset) {
  auto manual = std::make_shared<ManualClock>(DateTime(2026, 6, 1, 10, 0, 0), TimeSpan(2, 0, 0));
  Clock::SetSource(manual);
  // 10:00 UTC plus the two-hour offset reads 12:00 local.
  EXPECT_EQ(Clock::Now(), DateTime(2026, 6, 1, 12, 0, 0));
  EXPECT_EQ(Clock::Now().kind(), DateTimeKind::Local);
  manual->Advance(TimeSpan::FromSeconds(90));
  EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 6, 1, 10, 1, 30));
  EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 90.0);
  // The source is static, so the manual clock would otherwise stay installed for later tests.
  Clock::SetSource(nullptr);
}

}  // namespace
}  // namespace engine
