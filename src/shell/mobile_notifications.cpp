/*
 * Sets up the device's notification channel on waking, clears what is pending, then forwards
 * schedule and cancel calls to the device and raises an event for each.
 */
#include "src/shell/mobile_notifications.h"

#include "engine/core/log.h"

namespace slamvik {

void MobileNotifications::Awake() {
  // Only the copy that claims the instance is kept across scenes; the setup below runs for the
  // others too.
  if (ClaimInstance()) DontDestroyOnLoad(&gameObject());
  LocalNotifications& device = LocalNotifications::Current();
  device.Initialize({ChannelId, ChannelName, ChannelDescription});
  // Set before the cancel below, which returns at once while this is false.
  initialized = true;
  authorizationGranted = false;
  if (auto launched = device.launchedFromId())
    launchedFromNotificationId = std::to_string(*launched);
  else
    launchedFromNotificationId.clear();
  CancelAllNotifications();
}

void MobileNotifications::ScheduleNotification(const std::string& title, const std::string& body,
                                               DateTime scheduledTime, bool rescheduleOnShow) {
  // The stand-in has no rescheduling: a shown notification simply leaves the list.
  if (rescheduleOnShow) Log::Warning("Notifications: rescheduling on show is not supported");
  LocalNotifications& device = LocalNotifications::Current();
  int id = device.Schedule(title, body, scheduledTime);
  Scheduled.Raise(LocalNotification{id, title, body, scheduledTime});
}

void MobileNotifications::CancelAllNotifications() {
  if (!initialized) return;
  LocalNotifications& device = LocalNotifications::Current();
  // Counted before CancelAll, as the pending list no longer holds them afterwards.
  const int count = static_cast<int>(device.pending().size());
  device.CancelAll();
  AllCancelled.Raise(count);
}

}  // namespace slamvik
