#pragma once
// Server record (table "UserNotifications"): something the server holds for the user. Records
// compare equal only to themselves (held by pointer), never by their fields.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

class UserNotification final {
 public:
  enum class NotificationType { UserLevelUp = 1, PackReward = 2, LeaderboardReward = 3 };

  int Id = 0;
  int Type = 0;  // a NotificationType value
  std::string CreatedAt;
  std::string Data;

  // CreatedAt becomes today's date as the short date text ("MM/dd/yyyy").
  void SetCreatedAt();

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &UserNotification::Id}, JsonField{"Type", &UserNotification::Type},
                      JsonField{"CreatedAt", &UserNotification::CreatedAt}, JsonField{"Data", &UserNotification::Data}};
  }
};

// The notifications as the profile stores them ("/UserNotifications.json").
struct NotificationCollection {
  std::vector<UserNotification> UserNotifications;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"UserNotifications", &NotificationCollection::UserNotifications}};
  }
};

}  // namespace slamvik
