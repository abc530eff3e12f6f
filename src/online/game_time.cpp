/*
 * Requests the server's time through DataManager in an endless routine and keeps the last readable
 * answer. The listener is registered before the routine starts, so it is in place for the first
 * answer.
 */
#include "src/online/game_time.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/culture/date_format.h"
#include "src/online/data_manager.h"

namespace slamvik {

DateTime GameTime::Now() { return Clock::Now(); }

std::string GameTime::GetFormattedTimeLeftString(TimeSpan timeLeft) {
  const int d = timeLeft.days(), h = timeLeft.hours(), m = timeLeft.minutes(), s = timeLeft.seconds();
  // Smaller parts are cut off, not rounded: 1 day, 2 hours and 59 minutes gives "1Days, 2Hrs". A
  // zero span gives "0Secs".
  if (d > 0) return std::to_string(d) + "Days, " + std::to_string(h) + "Hrs";
  if (h > 0) return std::to_string(h) + "Hrs, " + std::to_string(m) + "Mins";
  if (m > 0) return std::to_string(m) + "Mins, " + std::to_string(s) + "Secs";
  return std::to_string(s) + "Secs";
}

void GameTime::Start() {
  Listen(DataManager::OnServerTimeReceived, [this](const std::string& text) { ServerTimeReceived(text); });
  StartRoutine(PollServerTime());
}

Routine GameTime::PollServerTime() {
  while (true) {
    DataManager::Current()->GetServerTime();
    co_await WaitForSecondsRealtime{ServerTimePollSeconds};
  }
}

void GameTime::ServerTimeReceived(const std::string& timestamp) {
  std::optional<DateTime> parsed = Culture::ParseDateTime(timestamp);
  if (!parsed) {
    Log::Warning("Server time: \"" + timestamp + "\" does not read as a date and time; the last one stays");
    return;
  }
  serverTimeStamp = *parsed;
  // Set together with the timestamp, so both belong to the same reply.
  serverLastReceived = Time::realtimeSinceStartup();
}

}  // namespace slamvik
