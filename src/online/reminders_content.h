#pragma once
// The authored reminders, content/Data/Reminders.json: the channel, the no-activity reminders
// (hours after the app goes away), the unlock-a-pack reminder (minutes) and the pack-ready
// reminder, whose bodies may name the pack as "[PACK_TYPE]".

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

struct RemindersContent {
  struct NoActivity {
    float Hours = 0;
    std::string Title;
    std::vector<std::string> Messages;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"Hours", &NoActivity::Hours}, JsonField{"Title", &NoActivity::Title},
                        JsonField{"Messages", &NoActivity::Messages}};
    }
  };
  std::string ChannelId;
  std::string ChannelName;
  std::string ChannelDescription;
  float unlockPackReminderTime = 0;  // minutes
  std::string unlockPackReminderTitle;
  std::vector<std::string> unlockPackReminderMessages;
  std::string packReadyToUnlockTitle;
  std::vector<std::string> packReadyToUnlockMessages;
  std::vector<NoActivity> noActivityNotifications;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    using R = RemindersContent;
    return std::tuple{JsonField{"ChannelId", &R::ChannelId},
                      JsonField{"ChannelName", &R::ChannelName},
                      JsonField{"ChannelDescription", &R::ChannelDescription},
                      JsonField{"unlockPackReminderTime", &R::unlockPackReminderTime},
                      JsonField{"unlockPackReminderTitle", &R::unlockPackReminderTitle},
                      JsonField{"unlockPackReminderMessages", &R::unlockPackReminderMessages},
                      JsonField{"packReadyToUnlockTitle", &R::packReadyToUnlockTitle},
                      JsonField{"packReadyToUnlockMessages", &R::packReadyToUnlockMessages},
                      JsonField{"noActivityNotifications", &R::noActivityNotifications}};
  }

  static constexpr std::string_view ContentPath = "Data/Reminders";

  // Reads the authored file; every fault is in `errors` (an unreadable file, an empty message
  // list, a time of 0 or less, a missing title or channel id).
  static RemindersContent Load(std::string_view path, std::vector<std::string>& errors);
  // The faults of a read record, as Load reports them.
  std::vector<std::string> Check() const;
};

}  // namespace slamvik
