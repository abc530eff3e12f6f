#include "src/online/data_manager.h"

namespace slamvik {

void DataManager::Login(const std::string& deviceId) { OnLogin.Raise(deviceId); }
void DataManager::RequestNotifications() { OnRequestNotifications.Raise(); }
void DataManager::ReportWinnings(int levelIndex, int winnings) { OnReportWinnings.Raise(levelIndex, winnings); }
void DataManager::GetAssetUpdateTime(int assetType) { OnGetAssetUpdateTime.Raise(assetType); }
void DataManager::RequestAssets(int assetType) { OnRequestAssets.Raise(assetType); }
void DataManager::UserProfile_Backup(const std::string& profileText) { OnUserProfileBackup.Raise(profileText); }
void DataManager::UserProfile_Delete() { OnUserProfileDelete.Raise(); }

}  // namespace slamvik
