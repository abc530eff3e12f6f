#pragma once
// Local notifications on one channel. Scheduled notifications are kept in the data folder
// ("notifications.json"), so they outlive the run as a device's would; one whose delivery
// time has come is delivered (it leaves the pending list). Nothing is shown on screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/sdk/sdk_stand_in.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  DateTime fireTime;  // local time
};

class LocalNotifications final : public SdkStandIn {
 public:
  static LocalNotifications& Current() { return Of<LocalNotifications>(); }
  LocalNotifications();

  void Initialize(const NotificationChannel& channel);
  bool initialized() const { return initialized_; }
  const NotificationChannel& channel() const { return channel_; }

  // Returns the new notification's id (positive).
  int Schedule(const std::string& title, const std::string& body, DateTime fireTime);
  void Cancel(int id);
  void CancelAll();
  // Not yet delivered, in the order scheduled.
  std::vector<LocalNotification> pending();
  // The notification the app was opened from, if any.
  std::optional<int> launchedFromId() const { return launchedFrom_; }
  void SetLaunchedFrom(std::optional<int> id) { launchedFrom_ = id; }

  static constexpr const char* FileName = "notifications.json";

 private:
  void Load();
  void Store();
  void DropDelivered();
  bool initialized_ = false;
  NotificationChannel channel_;
  std::vector<LocalNotification> scheduled_;
  int nextId_ = 1;
  std::optional<int> launchedFrom_;
};

}  // namespace engine
