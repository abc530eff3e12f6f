#pragma once
// The texts a pack's unlock timer shows: the slots' coarse one ("2 HRS 0 MINS") and the detail
// popup's, which counts seconds in the last hour ("59 MINS 0 SECS", "30 SECS").

#include <string>

#include "engine/core/date_time.h"
#include "src/slamvik.h"

namespace slamvik {

struct PackTimeText final {
  // Whole hours left (days included), then the minutes past the hour.
  static std::string Hours(TimeSpan left);
  // Under a minute the seconds; under an hour minutes and seconds; else Hours.
  static std::string Countdown(TimeSpan left);
};

}  // namespace slamvik
