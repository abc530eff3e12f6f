#pragma once
// The data layer's facade. Each request operation raises a static request event that the
// provider behind it (the game-server client) turns into a server request; each reply comes
// back as a static response event. The manager itself sends nothing and keeps no state but
// its list of providers. Listeners add themselves (components through Listen, so they drop
// off when destroyed).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "src/online/asset_update_time.h"
#include "src/online/data_provider.h"
#include "src/online/leaderboard_reward.h"
#include "src/online/promo_bundle.h"
#include "src/online/user_notification.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class DataManager final : public SingleInstance<DataManager, InstanceKind::Service> {
 public:
  using StringEvent = Event<const std::string&>;
  using AssetUpdateTimeEvent = Event<const AssetUpdateTime&>;
  using LeaderboardRewardsEvent = Event<const std::vector<LeaderboardReward>&>;
  using UserNotificationsEvent = Event<const std::vector<std::shared_ptr<UserNotification>>&>;

  // ---- requests ----
  void Login(const std::string& deviceId);
  void RequestNotifications();
  // The court index and the prize; no reply is awaited.
  void ReportWinnings(int levelIndex, int winnings);
  void GetAssetUpdateTime(int assetType);
  void RequestAssets(int assetType);
  // The profile backup text, sent as it is.
  void UserProfile_Backup(const std::string& profileText);
  void UserProfile_Delete();

  static inline StringEvent OnLogin;
  static inline Event<> OnRequestNotifications;
  static inline Event<int, int> OnReportWinnings;
  static inline Event<int> OnGetAssetUpdateTime;
  static inline Event<int> OnRequestAssets;
  static inline StringEvent OnUserProfileBackup;
  static inline Event<> OnUserProfileDelete;

  // ---- responses, raised by the provider ----
  // The server's copy of the profile as backup text; empty or blank when it holds none.
  static inline StringEvent OnProfileReceived;
  static inline Event<int> OnProfileDeleted;
  static inline Event<const PromoBundle&> OnPromoBundleReceived;
  // Each reply carries records of its own.
  static inline UserNotificationsEvent OnUserNotificationsReceived;
  static inline AssetUpdateTimeEvent OnAssetUpdateTimeReceived;
  static inline LeaderboardRewardsEvent OnLeaderboardRewardsReceived;

  // The configured providers; the profile holder logs in with the first one's device id.
  std::vector<Ref<DataProvider>> DataProviders;
};

}  // namespace slamvik
