#pragma once
// The clock every game timer reads (the device's local date and time, through engine::Clock
// so tests can set it), and the server's time, asked for when the menu scene starts and
// every three minutes of real time after. Nothing reads the server's time yet. One copy
// polls: it is kept across scene loads, and a later copy removes itself.

#include <string>

#include "engine/core/date_time.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class GameTime final : public SingleInstance<GameTime, InstanceKind::Service> {
 public:
  // Real seconds between two requests for the server's time.
  static constexpr float ServerTimePollSeconds = 180;

  static DateTime Now();
  // "{d}Days, {h}Hrs", "{h}Hrs, {m}Mins", "{m}Mins, {s}Secs" or "{s}Secs", by the largest
  // part that is not zero.
  static std::string GetFormattedTimeLeftString(TimeSpan timeLeft);

  void Start() override;

  // The last server time received, and when (seconds since the app started).
  static inline DateTime serverTimeStamp;
  static inline double serverLastReceived = 0;

 private:
  Routine PollServerTime();
  void ServerTimeReceived(const std::string& timestamp);
};

}  // namespace slamvik
