/*
 * Parses the clock's start time and its shifts, and installs and moves the manual clock they apply
 * to.
 */
#include "app/clock_option.h"

#include <cstdio>
#include <memory>

#include "engine/core/clock.h"

namespace slamvik {

std::optional<DateTime> ParseClockOption(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  char tail = 0;
  // Exactly five conversions must succeed: the trailing %c catches one character too many, so
  // "2024-05-01 10:30x" gives six and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5) return std::nullopt;
  // The month is checked before DaysInMonth uses it.
  if (y < 2000 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DateTime::DaysInMonth(y, mo) || h > 23 || h < 0 ||
      mi < 0 || mi > 59)
    return std::nullopt;
  return DateTime(y, mo, d, h, mi, 0);
}

std::optional<double> ParseClockShift(const std::string& text) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  double unit = 0;
  switch (text.back()) {
    case 'm':
      unit = 60;
      break;
    case 'h':
      unit = 3600;
      break;
    case 'd':
      unit = 86400;
      break;
    default:
      return std::nullopt;
  }
  std::string digits = text.substr(1, text.size() - 2);
  // Six digits at most keep std::stod within range, so it cannot throw here.
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  double n = std::stod(digits);
  // "-2h" gives -2 * 3600 = -7200 seconds.
  return (text[0] == '-' ? -n : n) * unit;
}

void StartManualClock(DateTime localStart) {
  auto clock = std::make_shared<ManualClock>();
  clock->SetLocal(localStart);
  Clock::SetSource(clock);
}

bool MoveManualClock(double seconds) {
  // The cast yields null when the current source is another kind of clock.
  auto* clock = dynamic_cast<ManualClock*>(&Clock::Source());
  if (!clock) return false;
  clock->Advance(TimeSpan::FromSeconds(seconds));
  return true;
}

}  // namespace slamvik
