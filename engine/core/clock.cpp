/*
 * Serves wall-clock and monotonic time from one replaceable source, the system clock until
 * SetSource installs another.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double s = std::chrono::duration<double>(now).count();
  return DateTime::FromUnixSeconds(s, DateTimeKind::Utc);
}

TimeSpan SystemClock::LocalOffset() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is seconds east of UTC, with daylight saving if in force now: 7200 for UTC+2.
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

double SystemClock::MonotonicSeconds() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

namespace {
std::shared_ptr<ClockSource>& CurrentSource() {
  static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
  return source;
}
}  // namespace

namespace Clock {
ClockSource& Source() { return *CurrentSource(); }

DateTime Now() {
  ClockSource& s = Source();
  DateTime local = s.UtcNow() + s.LocalOffset();
  // Rebuilt from ticks to mark it Local: 10:00 UTC at an offset of two hours gives 12:00.
  return DateTime(local.ticks(), DateTimeKind::Local);
}

DateTime UtcNow() { return DateTime(Source().UtcNow().ticks(), DateTimeKind::Utc); }

double MonotonicSeconds() { return Source().MonotonicSeconds(); }

void SetSource(std::shared_ptr<ClockSource> source) {
  // The old source may be destroyed here, so a reference from Source() must not be kept across
  // this call.
  CurrentSource() = source ? std::move(source) : std::make_shared<SystemClock>();
}
}  // namespace Clock

}  // namespace engine
