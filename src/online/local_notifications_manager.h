#pragma once
// Decides which local reminders to schedule when the app goes to the background or quits: the
// no-activity reminders (only when some are pending already, replacing them), the
// unlock-a-pack reminder when no pack slot is unlocking, and the pack-ready reminder at the
// first readable unlock time. Coming back cancels them all. Kept across scene loads; the texts
// and times are authored (RemindersContent).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/online/reminders_content.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class UserChest;

class LocalNotificationsManager final : public SingleInstance<LocalNotificationsManager> {
 public:
  using NoActivityNotification = RemindersContent::NoActivity;

  float unlockPackReminderTime = 0;  // minutes after the pause
  std::string unlockPackReminderTitle;
  std::vector<std::string> unlockPackReminderMessages;
  std::string packReadyToUnlockTitle;
  std::vector<std::string> packReadyToUnlockMessages;  // "[PACK_TYPE]" stands for the pack's name
  std::vector<NoActivityNotification> noActivityNotifications;
  // A copy of the profile's pack slots (the records are shared with the profile).
  std::vector<std::shared_ptr<UserChest>> userChests;

  static constexpr const char* NoActivityTitle = "slamvik 2";  // finds older no-activity reminders
  static constexpr const char* PackTypePlaceholder = "[PACK_TYPE]";

  // Made in the first scene from the authored file; a faulty one is logged, and the reminders
  // it leaves incomplete are never scheduled.
  static LocalNotificationsManager* CreateFromContent();
  void Apply(const RemindersContent& content);

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ScheduleAllLocalNotifications();
  void CancelAllLocalNotifications();
  void ScheduleNoActivityMessages();
  void ScheduleUnlockPackNotification();
  void SchedulePackReadyToUnlockNotification();
  void MainGameDataHolder_OnUserChestsUpdated();

  // Every "[PACK_TYPE]" of `body` replaced by `packName`.
  static std::string WithPackName(std::string body, const std::string& packName);

 private:
  static std::optional<std::string> Draw(const std::vector<std::string>& messages);
};

}  // namespace slamvik
