#pragma once
// Base of the data providers behind the data manager (the game-server client is the one
// concrete provider): the device id the user logs in with, the numeric user id the server
// gives back, the request kinds and the per-provider reply events the manager forwards.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/online/asset_update_time.h"
#include "src/online/game_server_records.h"
#include "src/online/leaderboard_reward.h"
#include "src/online/promo_bundle.h"
#include "src/online/user_notification.h"
#include "src/slamvik.h"

namespace slamvik {

// The payload of the connection events.
struct DataEventArgs {
  std::shared_ptr<void> data;
};

class DataProvider : public Component {
 public:
  // The request kinds; the number travels as the request's event number.
  enum class EventID {
    Login = 0,
    Logout = 1,
    BackupProfile = 2,
    RequestProfile = 3,
    ReportWinnings = 4,
    RequestLeaderboard = 5,
    GetServerTime = 6,
    DeleteProfile = 7,
    ClaimPromoBundle = 8,
    GetProfiles = 9,
    RequestUserNotifications = 10,
    AcknowledgeUserNotification = 11,
    GetAssetUpdateTime = 12,
    RequestAssets = 13,
  };

  using StringEvent = Event<const std::string&>;
  using IntEvent = Event<int>;
  using ConnectionEvent = Event<DataProvider*, const DataEventArgs&>;
  using LeaderboardEvent = Event<int, const std::vector<LeaderboardEntry>&>;
  using PromoBundleEvent = Event<const PromoBundle&>;
  using ServerProfileEvent = Event<const std::vector<ServerProfile>&>;
  using UserNotificationsEvent = Event<const std::vector<std::shared_ptr<UserNotification>>&>;
  using AssetUpdateTimeEvent = Event<const AssetUpdateTime&>;
  using LeaderboardRewardsEvent = Event<const std::vector<LeaderboardReward>&>;

  // Preference key of the stored device id.
  static constexpr std::string_view PLAYER_PREF_DEVICEID_KEY = "playerPrefsDeviceID";

  // Derives the device identity: GetDeviceID, then GetPlayerPrefsID.
  void Awake() override;

  // Each request builds its form fields and sends them; the base sends nothing.
  virtual bool SendEventLogData(EventID id);
  virtual bool SendEventLogData(EventID id, int value);
  virtual bool SendEventLogData(EventID id, float value);
  virtual bool SendEventLogData(EventID id, long long value);
  virtual bool SendEventLogData(EventID id, int value, int value2);
  virtual bool SendEventLogData(EventID id, const std::string& value);
  virtual bool SendEventLogData(EventID id, const std::string& value, const std::string& value2);
  virtual bool SendEventLogData(EventID id, int value, const std::string& value2);
  virtual void SendEventToServer(std::vector<std::string> fields);
  // True when this provider took the connection; the manager then stops at it.
  virtual bool Initialize() { return false; }

  // The device id: the configured override, else the id stored before (kept for good: it
  // is the key of the server's copy), else the platform's, else a new GUID; stored.
  void GetDeviceID();
  // The id the login and the deletion send.
  void GetPlayerPrefsID();

  // Used everywhere as the device id when set.
  std::string overrideDeviceID;
  // The login identity; never logged.
  std::string playerPrefsDeviceID;
  std::string deviceID;
  // Given by the server at login; 0 until then.
  int userId = 0;

  ConnectionEvent OnConnected;
  ConnectionEvent OnConnectionFailed;
  StringEvent LoginStatusUpdate;
  StringEvent OnProfileReceived;
  StringEvent OnServerTimeReceived;
  StringEvent OnBackupProfile;
  StringEvent OnDeleteProfile;
  IntEvent OnProfileBackedUp;
  IntEvent OnProfileDeleted;
  LeaderboardEvent OnLeaderboardReceived;
  PromoBundleEvent OnPromoBundleReceived;
  ServerProfileEvent OnServerProfilesReceived;
  UserNotificationsEvent OnUserNotificationsReceived;
  AssetUpdateTimeEvent OnAssetUpdateTimeReceived;
  LeaderboardRewardsEvent OnLeaderboardRewardsReceived;
};

}  // namespace slamvik
