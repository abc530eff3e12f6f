/*
 * Passes requests out and replies back through events, so callers and providers need not know each
 * other. A request method raises its static event and returns at once. Start and AddProvider lead
 * to AttemptConnection, which hooks up a provider through Forward before initialising it. From
 * then on the provider's events update the connection state or are raised again as the manager's
 * own.
 */
#include "src/online/data_manager.h"

#include <algorithm>

namespace slamvik {

void DataManager::Start() {
  // Set before connecting; from here on AddProvider connects at once, while providers added
  // earlier wait for this call.
  started_ = true;
  StartConnnectionDefault();
}

void DataManager::Login(const std::string& deviceId) { OnLogin.Raise(deviceId); }
void DataManager::UserProfile_Backup(const std::string& profileString) { OnBackupProfile.Raise(profileString); }
void DataManager::UserProfile_Request() { OnRequestProfile.Raise(); }
void DataManager::UserProfile_Delete() { OnDeleteProfile.Raise(); }
void DataManager::ReportWinnings(int levelIndex, int winnings) { OnReportWinnings.Raise(levelIndex, winnings); }
void DataManager::RequestLeaderboard(int levelIndex) { OnRequestLeaderboard.Raise(levelIndex); }
void DataManager::GetServerTime() { OnGetServerTime.Raise(); }
void DataManager::ClaimPromoBundle(const std::string& token) { OnClaimPromoBundle.Raise(token); }
void DataManager::GetProfiles(int level, int maxCount) { OnGetProfiles.Raise(level, maxCount); }
void DataManager::RequestNotifications() { OnRequestNotifications.Raise(); }
void DataManager::AcknowledgeUserNotification(int notificationId) {
  OnAcknowledgeUserNotification.Raise(notificationId);
}
void DataManager::GetAssetUpdateTime(int assetType) { OnGetAssetUpdateTime.Raise(assetType); }
void DataManager::RequestAssets(int assetType) { OnRequestAssets.Raise(assetType); }

void DataManager::GoOffline(bool status) {
  // The flag changes before the event, so a listener that reads OfflineMode sees the new value.
  OfflineMode = status;
  OnGoneOffline.Raise(status);
}

// A null provider is ignored. One already listed is not inserted again, but it can still become
// the current provider and trigger a connection attempt.
void DataManager::AddProvider(DataProvider* provider) {
  if (!provider) return;
  bool listed = std::any_of(DataProviders.begin(), DataProviders.end(),
                            [&](const Ref<DataProvider>& p) { return p.get() == provider; });
  if (!listed) DataProviders.insert(DataProviders.begin(), Ref<DataProvider>(provider));
  if (!CurrentDataProvider) CurrentDataProvider = provider;
  if (started_) AttemptConnection();
}

void DataManager::AttemptConnection() {
  if (DataProviders.empty()) return;
  // A negative index is raised to 0 first, since the cast to size_t would turn it into a huge
  // number and skip the whole list.
  for (size_t i = static_cast<size_t>(std::max(0, CurrentDataProviderIndex)); i < DataProviders.size(); ++i) {
    DataProvider* provider = DataProviders[i].get();
    if (!provider) continue;
    bool done = std::any_of(connected_.begin(), connected_.end(),
                            [&](const Ref<DataProvider>& p) { return p.get() == provider; });
    // The handlers go on before Initialize so that an event raised inside it is heard. Remembering
    // the provider keeps a later walk from adding them twice, which would deliver each reply
    // twice.
    if (!done) {
      connected_.emplace_back(provider);
      Forward(*provider);
    }
    if (provider->Initialize()) return;
    // Moves the index past a provider that refused. With A refusing and B accepting, the index
    // goes from 0 to 1 and stays there, so the connected handler picks B.
    CurrentDataProviderIndex = static_cast<int>(i) + 1;
  }
}

void DataManager::Forward(DataProvider& provider) {
  Listen(provider.OnConnected, [this](DataProvider*, const DataEventArgs& args) {
    // The index equals the list's size once the last provider has refused, so it is checked before
    // the lookup.
    if (CurrentDataProviderIndex >= 0 && CurrentDataProviderIndex < static_cast<int>(DataProviders.size()))
      CurrentDataProvider = DataProviders[CurrentDataProviderIndex];
    Connected = true;
    OnConnected.Raise(this, args);
  });
  // A failure reported here only updates the state and tells the listeners; moving on to the next
  // provider depends on what Initialize returns.
  Listen(provider.OnConnectionFailed, [this](DataProvider*, const DataEventArgs& args) {
    Connected = false;
    OnConnectionFailed.Raise(this, args);
  });
  // The replies go to static events and need nothing from the manager, hence no captured `this`.
  // They are passed on unchanged, without naming the provider they came from.
  Listen(provider.OnProfileReceived, [](const std::string& text) { OnProfileReceived.Raise(text); });
  Listen(provider.OnLeaderboardReceived,
         [](int index, const std::vector<LeaderboardEntry>& rows) { OnLeaderboardReceived.Raise(index, rows); });
  Listen(provider.OnProfileBackedUp, [](int userId) { OnProfileBackedUp.Raise(userId); });
  Listen(provider.OnProfileDeleted, [](int userId) { OnProfileDeleted.Raise(userId); });
  Listen(provider.OnServerTimeReceived, [](const std::string& time) { OnServerTimeReceived.Raise(time); });
  Listen(provider.OnPromoBundleReceived, [](const PromoBundle& bundle) { OnPromoBundleReceived.Raise(bundle); });
  Listen(provider.OnServerProfilesReceived,
         [](const std::vector<ServerProfile>& profiles) { OnServerProfilesReceived.Raise(profiles); });
  Listen(provider.OnUserNotificationsReceived,
         [](const std::vector<std::shared_ptr<UserNotification>>& list) { OnUserNotificationsReceived.Raise(list); });
  Listen(provider.OnAssetUpdateTimeReceived,
         [](const AssetUpdateTime& time) { OnAssetUpdateTimeReceived.Raise(time); });
  Listen(provider.OnLeaderboardRewardsReceived,
         [](const std::vector<LeaderboardReward>& rewards) { OnLeaderboardRewardsReceived.Raise(rewards); });
}

}  // namespace slamvik
