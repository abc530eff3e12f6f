#pragma once
// The data layer's facade. Each request operation raises a static request event that the
// provider behind it (the game-server client) turns into a server request; each reply comes
// back from a provider's own event, which the manager forwards as a static response event.
// Requests and replies are never paired: a listener hears every reply of its kind. Listeners
// add themselves (components through Listen, so they drop off when destroyed).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "src/online/data_provider.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class DataManager final : public SingleInstance<DataManager, InstanceKind::Service> {
 public:
  using FlagEvent = Event<>;
  using StringEvent = Event<const std::string&>;
  using IntEvent = Event<int>;
  using Int2Event = Event<int, int>;
  using LeaderboardEvent = DataProvider::LeaderboardEvent;
  using PromoBundleEvent = DataProvider::PromoBundleEvent;
  using ServerProfileEvent = DataProvider::ServerProfileEvent;
  using UserNotificationsEvent = DataProvider::UserNotificationsEvent;
  using AssetUpdateTimeEvent = DataProvider::AssetUpdateTimeEvent;
  using LeaderboardRewardsEvent = DataProvider::LeaderboardRewardsEvent;

  // Connects the providers (AttemptConnection).
  void Start() override;

  // ---- requests ----
  void Login(const std::string& deviceId);
  // The profile backup text, sent as it is.
  void UserProfile_Backup(const std::string& profileString);
  void UserProfile_Request();
  void UserProfile_Delete();
  // The court index and the prize; no reply is awaited.
  void ReportWinnings(int levelIndex, int winnings);
  void RequestLeaderboard(int levelIndex);
  void GetServerTime();
  void ClaimPromoBundle(const std::string& token);
  void GetProfiles(int level, int maxCount);
  void RequestNotifications();
  void AcknowledgeUserNotification(int notificationId);
  void GetAssetUpdateTime(int assetType);
  void RequestAssets(int assetType);

  static inline StringEvent OnLogin;
  static inline StringEvent OnBackupProfile;
  static inline FlagEvent OnRequestProfile;
  static inline FlagEvent OnDeleteProfile;
  static inline Int2Event OnReportWinnings;
  static inline IntEvent OnRequestLeaderboard;
  static inline FlagEvent OnGetServerTime;
  static inline StringEvent OnClaimPromoBundle;
  static inline Int2Event OnGetProfiles;
  static inline FlagEvent OnRequestNotifications;
  static inline IntEvent OnAcknowledgeUserNotification;
  static inline IntEvent OnGetAssetUpdateTime;
  static inline IntEvent OnRequestAssets;

  // ---- responses, forwarded from the providers ----
  // The server's copy of the profile as backup text; empty or blank when it holds none.
  static inline StringEvent OnProfileReceived;
  static inline LeaderboardEvent OnLeaderboardReceived;
  static inline StringEvent OnServerTimeReceived;
  static inline IntEvent OnProfileBackedUp;
  static inline IntEvent OnProfileDeleted;
  static inline PromoBundleEvent OnPromoBundleReceived;
  static inline ServerProfileEvent OnServerProfilesReceived;
  static inline UserNotificationsEvent OnUserNotificationsReceived;
  static inline AssetUpdateTimeEvent OnAssetUpdateTimeReceived;
  static inline LeaderboardRewardsEvent OnLeaderboardRewardsReceived;

  // Sets OfflineMode and raises OnGoneOffline.
  void GoOffline(bool status);
  void StartConnnectionDefault() { AttemptConnection(); }
  // From CurrentDataProviderIndex on: each provider gets the connection handlers and the
  // forwarders, then its Initialize; the first that returns true ends the walk. A provider is
  // connected once, however often this runs.
  void AttemptConnection();
  // Makes `provider` the first provider and the current one when none is configured, and
  // connects it when the manager has started already.
  void AddProvider(DataProvider* provider);

  // When set, the provider's GETs are answered locally with an error text.
  bool ForceOffline = false;
  // When set, the provider's posts are answered locally with an error text.
  bool OfflineMode = false;
  // The providers; the profile holder logs in with the first one's device id.
  std::vector<Ref<DataProvider>> DataProviders;
  bool ConnectOnStart = true;
  // The provider whose userId the backup queue and the ranking table read.
  Ref<DataProvider> CurrentDataProvider;
  int CurrentDataProviderIndex = 0;
  bool Connected = false;
  Event<DataManager*, const DataEventArgs&> OnConnected;
  Event<DataManager*, const DataEventArgs&> OnConnectionFailed;
  Event<bool> OnGoneOffline;

 private:
  void Forward(DataProvider& provider);
  bool started_ = false;
  std::vector<Ref<DataProvider>> connected_;
};

}  // namespace slamvik
