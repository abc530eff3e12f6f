#pragma once
// The thin wrapper over the device's local notifications (the engine's LocalNotifications),
// on one channel. Kept across scene loads; every copy sets the channel up and cancels what is
// pending as it wakes, so reminders exist only while the app is away.

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/sdk/local_notifications.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MobileNotifications final : public SingleInstance<MobileNotifications> {
 public:
  // Raised for each notification scheduled, and with the number each cancel-all removed
  // (the headless report prints them).
  static inline Event<const LocalNotification&> Scheduled;
  static inline Event<int> AllCancelled;

  bool initialized = false;
  bool authorizationGranted = false;       // never read
  std::string launchedFromNotificationId;  // decimal, or empty
  std::string ChannelId = "slamvik_reminders";
  std::string ChannelName = "Reminders";
  std::string ChannelDescription = "Reminders to come back to the court";

  void Awake() override;

  // `scheduledTime` is local time. The game always passes false for `rescheduleOnShow`.
  void ScheduleNotification(const std::string& title, const std::string& body, DateTime scheduledTime,
                            bool rescheduleOnShow = false);
  // Only once initialised.
  void CancelAllNotifications();
};

}  // namespace slamvik
