#pragma once
// The tamper-resistant clock: the UTC time read once when first asked, moved on by the
// monotonic clock (engine::Clock) ever after. Setting the device's date while the game runs
// does not move it, so tournament expiry and away time cannot be cheated within a run.

#include "engine/core/date_time.h"

namespace engine::SecureClock {

DateTime UtcNow();
// Local time: UtcNow plus the clock's current local offset.
DateTime Now();
// Takes a fresh anchor now (tests; also when the clock source is replaced, which happens
// by itself).
void Reanchor();

}  // namespace engine::SecureClock
