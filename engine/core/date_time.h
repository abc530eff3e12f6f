/*
 * Defines a span and a point in time, each a small value around an int64 tick count. Components
 * and totals are worked out from that count on each call, so nothing is cached or kept in step.
 * Shifts of a DateTime go through Add, apart from months and years, which need the calendar and go
 * through AddMonths. The kind travels with shifted results as a label, and no arithmetic here
 * converts between zones.
 */
#pragma once
// Calendar time and durations. A DateTime counts 100-nanosecond ticks from
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar, so every date the game
// writes has one exact value. Text forms live with the culture, not here.

#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Parts need not be in clock range: (0, 90, 0) is one and a half hours. The int64 factors keep
  // the products from being computed in int.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  static TimeSpan FromSeconds(double s);
  static TimeSpan FromMilliseconds(double ms);
  static TimeSpan FromMinutes(double m);
  static TimeSpan FromHours(double h);
  static TimeSpan FromDays(double d);
  static constexpr TimeSpan Zero() { return TimeSpan(0); }

  constexpr int64_t ticks() const { return ticks_; }
  // Whole components, with the sign of the span.
  constexpr int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // Division truncates toward zero and % keeps the sign, so -90 minutes reads as -1 here and -30
  // from minutes().
  constexpr int hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  // The whole span in one unit, not a component: 36 hours gives 1.5, where days() gives 1.
  constexpr double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
// dayOfWeek casts a remainder straight to this type, so Sunday must stay 0 and the order fixed.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  // One tick before 10000-01-01: 3,652,059 days times TicksPerDay, less 1.
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // Stores the count unchecked. Callers keep it within 0 and MaxTicks, which Civil and the %
  // accessors assume.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  // Components outside their ranges are clamped into a valid date.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  // Seconds since 1970-01-01 UTC, and back.
  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  // Kind is not consulted: the ticks are measured from the epoch as they stand, so a Local value
  // gets no offset.
  double ToUnixSeconds() const;

  constexpr int64_t ticks() const { return ticks_; }
  constexpr DateTimeKind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  // Day 0, 0001-01-01, is a Monday, hence the + 1. 1970-01-01 is day 719162, and 719163 % 7 is 4,
  // Thursday.
  DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
  int dayOfYear() const;
  // Takes off the remainder of the day, so date() plus timeOfDay() gives the same ticks back.
  DateTime date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Results saturate at MinValue and MaxValue instead of overflowing.
  DateTime Add(TimeSpan s) const;
  DateTime AddTicks(int64_t t) const { return Add(TimeSpan(t)); }
  DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
  DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
  DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
  DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
  DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
  DateTime AddMonths(int months) const;
  // Inherits the day cap of AddMonths: 2024-02-29 plus 1 year is 2025-02-28.
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return Add(-s); }
  TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  // Kind takes no part in comparisons, as on the platform the game was written for.
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  // A hand-written <=> does not bring == with it, which is why both are defined; they must agree.
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  void Civil(int& y, int& m, int& d) const;
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
