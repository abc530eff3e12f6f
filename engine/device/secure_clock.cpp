#include "engine/device/secure_clock.h"

#include "engine/core/clock.h"

namespace engine::SecureClock {

namespace {
struct Anchor {
  const ClockSource* source = nullptr;
  DateTime utc;
  double monotonic = 0;
};
Anchor& A() {
  static Anchor a;
  return a;
}
}  // namespace

void Reanchor() {
  ClockSource& s = Clock::Source();
  A() = Anchor{&s, s.UtcNow(), s.MonotonicSeconds()};
}

DateTime UtcNow() {
  // A new clock source (tests swap them) or one whose monotonic time went back is a new start.
  if (A().source != &Clock::Source() || Clock::MonotonicSeconds() < A().monotonic) Reanchor();
  const Anchor& a = A();
  DateTime t = a.utc.AddSeconds(Clock::MonotonicSeconds() - a.monotonic);
  return DateTime(t.ticks(), DateTimeKind::Utc);
}

DateTime Now() {
  DateTime local = UtcNow() + Clock::Source().LocalOffset();
  return DateTime(local.ticks(), DateTimeKind::Local);
}

}  // namespace engine::SecureClock
