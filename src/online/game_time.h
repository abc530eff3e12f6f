#pragma once
// The clock every game timer reads: the device's local date and time, through engine::Clock
// so tests can set it.

#include "engine/core/date_time.h"
#include "src/slamvik.h"

namespace slamvik::GameTime {

DateTime Now();

}  // namespace slamvik::GameTime
