/*
 * Sends profile backups to the server one at a time, in the order queued. Update sends the head;
 * it leaves the queue only when OnProfileBackedUp accepts the confirmation.
 */
#include "src/online/profile_backup_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/online/data_manager.h"
#include "src/profile/save_data.h"

namespace slamvik {

void ProfileBackupManager::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
  Listen(DataManager::OnProfileBackedUp, [this](int userId) { OnProfileBackedUp(userId); });
  Listen(DataManager::OnProfileReceived, [this](const std::string& text) { serverData = text; });
}

void ProfileBackupManager::BackupProfile(const OfflineProfileData& data) {
  AddProfileBackup(SaveData::ProfileDataToCSV(data));
}

void ProfileBackupManager::AddProfileBackup(const std::string& csv) {
  if (!SaveData::CheckDataValidity(csv) || csv == serverData) return;
  if (std::find(queue.begin(), queue.end(), csv) != queue.end()) return;
  queue.push_back(csv);
}

void ProfileBackupManager::Update() {
  if (queue.empty()) return;
  // Unscaled time keeps the wait independent of the game's time scale. A text sent at 100 s is
  // sent again from 115 s on.
  if (sentData && Time::unscaledTime() - sentAt_ < ConfirmationWaitSeconds) return;
  if (sentData) Log::Warning("Profile backup: no confirmation from the server; sending it again");
  BackupProfile(queue.front());
}

bool ProfileBackupManager::BackupProfile(const std::string& csv) {
  DataManager* data = DataManager::Current();
  DataProvider* provider = data->CurrentDataProvider.get();
  // Without a user id nothing is marked as sent, so a first send is simply tried again next frame.
  if (!provider || provider->userId <= 0) return false;
  // Noted before the call below, so a confirmation raised during it already finds its state.
  sentData = true;
  sentAt_ = Time::unscaledTime();
  sentFor_ = provider->userId;
  data->UserProfile_Backup(csv);
  return true;
}

void ProfileBackupManager::OnProfileBackedUp(int userId) {
  if (queue.empty() || !sentData) return;
  if (userId != sentFor_) {
    Log::Warning("Profile backup: a confirmation for another user; ignored");
    return;
  }
  // New texts join at the back, so the front is still the one sent.
  serverData = queue.front();
  queue.pop_front();
  sentData = false;
  Log::Info("Profile backup: confirmed by the server");
}

}  // namespace slamvik
