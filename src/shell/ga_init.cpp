/*
 * Starts the analytics service from a successful instance claim or from a tracking answer; the
 * four answers do the same, so a refusal does not hold the service back.
 */
#include "src/shell/ga_init.h"

#include "engine/sdk/analytics.h"

namespace slamvik {

void GAInit::Awake() {
  // A copy that loses the claim must leave before it reaches the service.
  if (!ClaimInstance()) return;
  engine::ProgressionAnalytics::Current().Initialize();
}

void GAInit::GameAnalyticsATTListenerNotDetermined() { engine::ProgressionAnalytics::Current().Initialize(); }
void GAInit::GameAnalyticsATTListenerRestricted() { engine::ProgressionAnalytics::Current().Initialize(); }
void GAInit::GameAnalyticsATTListenerDenied() { engine::ProgressionAnalytics::Current().Initialize(); }
void GAInit::GameAnalyticsATTListenerAuthorized() { engine::ProgressionAnalytics::Current().Initialize(); }

}  // namespace slamvik
