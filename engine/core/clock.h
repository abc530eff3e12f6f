#pragma once
// Every read of the wall clock goes through here, so tests can set and advance time.

#include <memory>

#include "engine/core/date_time.h"

namespace engine {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual DateTime UtcNow() = 0;
  // Local time minus UTC.
  virtual TimeSpan LocalOffset() = 0;
  // Seconds on a clock that never jumps; its zero is arbitrary.
  virtual double MonotonicSeconds() = 0;
};

class SystemClock final : public ClockSource {
 public:
  DateTime UtcNow() override;
  TimeSpan LocalOffset() override;
  double MonotonicSeconds() override;
};

// A clock that moves only when told to. Monotonic time moves with Advance().
class ManualClock final : public ClockSource {
 public:
  explicit ManualClock(DateTime utcNow = DateTime(2026, 1, 1, 12, 0, 0), TimeSpan offset = TimeSpan())
      : utc_(utcNow), offset_(offset) {}
  DateTime UtcNow() override { return utc_; }
  TimeSpan LocalOffset() override { return offset_; }
  double MonotonicSeconds() override { return monotonic_; }

  void SetUtc(DateTime utc) { utc_ = utc; }
  void SetLocal(DateTime local) { utc_ = local - offset_; }
  void SetOffset(TimeSpan offset) { offset_ = offset; }
  void Advance(TimeSpan by) {
    utc_ = utc_ + by;
    monotonic_ += by.totalSeconds();
  }

 private:
  DateTime utc_;
  TimeSpan offset_;
  double monotonic_ = 0;
};

namespace Clock {
DateTime Now();     // local time, kind Local
DateTime UtcNow();  // kind Utc
double MonotonicSeconds();
// Replaces the source for the whole app; nullptr restores the system clock.
void SetSource(std::shared_ptr<ClockSource> source);
ClockSource& Source();
}  // namespace Clock

}  // namespace engine
