/*
 * Formats the time left on a pack's timer; Countdown tests the shortest span first and hands
 * anything from an hour up to Hours.
 */
#include "src/menu/pack_time_text.h"

#include <cmath>

namespace slamvik {

std::string PackTimeText::Hours(TimeSpan left) {
  // Total hours keep the days: 1 day 2 hours gives 26, not 2.
  const int hours = static_cast<int>(std::floor(left.totalHours()));
  return std::to_string(hours) + " HRS " + std::to_string(left.minutes()) + " MINS";
}

std::string PackTimeText::Countdown(TimeSpan left) {
  if (left.totalMinutes() < 1) return std::to_string(left.seconds()) + " SECS";
  if (left.totalHours() < 1)
    return std::to_string(left.minutes()) + " MINS " + std::to_string(left.seconds()) + " SECS";
  return Hours(left);
}

}  // namespace slamvik
