/*
 * Converts between calendar dates and tick counts, and does the date arithmetic. DaysFromCivil
 * turns a date into a day number and Civil turns ticks back into a date; month shifts go through
 * both. Fractional amounts become whole ticks in SpanTicks before Add applies them. Valid ticks
 * run from 0 to MaxTicks, and the divisions in Civil count on that.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// 719,162 days from 0001-01-01 to 1970-01-01, times TicksPerDay.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

int64_t SpanTicks(double value, int64_t scale) {
  double t = value * static_cast<double>(scale);
  if (!std::isfinite(t)) return t > 0 ? INT64_MAX : INT64_MIN;
  // llround has no defined result beyond int64 (about 9.22e18), so the cut comes a little earlier.
  // Within it, 1.5 seconds gives 15,000,000 ticks.
  if (t >= 9.2e18) return INT64_MAX;
  if (t <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(std::llround(t));
}

// Days from 0001-01-01 to y-m-d (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  static const int cumulative[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                        {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};
  int64_t yy = y - 1;
  int leap = DateTime::IsLeapYear(y) ? 1 : 0;
  // Whole years before y, plus their leap days, plus the days gone in y. For 2000-03-01: 1999 *
  // 365 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
  return yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[leap][m - 1] + d - 1;
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(SpanTicks(s, TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(SpanTicks(ms, TicksPerMillisecond)); }
TimeSpan TimeSpan::FromMinutes(double m) { return TimeSpan(SpanTicks(m, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double h) { return TimeSpan(SpanTicks(h, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double d) { return TimeSpan(SpanTicks(d, TicksPerDay)); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  month = std::clamp(month, 1, 12);
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Year and month must be settled first, as they decide the last day: 2023-02-31 becomes
  // 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  millisecond = std::clamp(millisecond, 0, 999);
  ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

void DateTime::Civil(int& y, int& m, int& d) const {
  int64_t n = ticks_ / TimeSpan::TicksPerDay;  // days since 0001-01-01
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  // On the last day of a 400-year cycle n is 146096, and 146096 / 36524 is 4; the cap keeps it in
  // the fourth century. The cap on y1 does the same for December 31 of a leap year.
  int64_t y100 = std::min<int64_t>(n / 36524, 3);
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  m = 1;
  while (true) {
    int dim = DaysInMonth(y, m);
    if (n < dim) break;
    n -= dim;
    ++m;
  }
  d = static_cast<int>(n) + 1;
}

int DateTime::year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}
int DateTime::dayOfYear() const {
  int y, m, d;
  Civil(y, m, d);
  return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan s) const {
  int64_t t = ticks_;
  int64_t add = s.ticks();
  // Compares by subtraction, since t + add could overflow before a check on the sum.
  if (add > 0 && t > MaxTicks - add) return DateTime(MaxTicks, kind_);
  if (add < 0 && t < -add) return DateTime(0, kind_);
  return DateTime(t + add, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  int y, m, d;
  Civil(y, m, d);
  // Months are counted from zero, so division gives the year and the remainder the month.
  // 2024-01-31 plus 1 is 24289, giving 2024 and month 2, and the day drops to 29.
  int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  int ny = static_cast<int>(std::clamp<int64_t>(total / 12, 1, 9999));
  int nm = static_cast<int>(total % 12) + 1;
  int nd = std::min(d, DaysInMonth(ny, nm));
  return DateTime(DaysFromCivil(ny, nm, nd) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  return DateTime(UnixEpochTicks, kind).AddSeconds(seconds);
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

}  // namespace engine
