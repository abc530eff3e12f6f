#pragma once
// The option --clock "YYYY-MM-DD HH:MM": the run's clock starts at that local time and moves
// with the frames' time, so timers (pack unlocks) read the same in every run; the script line
// "clock +6m" (m, h or d; + or -) moves it.

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "src/slamvik.h"

namespace slamvik {

std::optional<DateTime> ParseClockOption(const std::string& text);
// "+6m" -> 360 s; nothing for a malformed shift.
std::optional<double> ParseClockShift(const std::string& text);

// Makes a manual clock at `localStart` the app's clock.
void StartManualClock(DateTime localStart);
// Moves the manual clock (if the app runs on one) by `seconds`; false without one.
bool MoveManualClock(double seconds);

}  // namespace slamvik
