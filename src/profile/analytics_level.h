#pragma once
// What the analytics events report of a match on a court: its index and short code, and the
// profile's XP now.

#include "src/shell/analytics_controller.h"

namespace slamvik {

class Level;

// A missing court reports index 0 and no code.
AnalyticsController::Level AnalyticsLevelOf(const Level* court);

}  // namespace slamvik
