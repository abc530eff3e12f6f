#include "src/online/game_time.h"

#include "engine/core/clock.h"

namespace slamvik::GameTime {

DateTime Now() { return Clock::Now(); }

}  // namespace slamvik::GameTime
