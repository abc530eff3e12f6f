#include "src/online/profile_backup_manager.h"

#include <algorithm>

#include "src/profile/save_data.h"

namespace slamvik {

void ProfileBackupManager::BackupProfile(const OfflineProfileData& data) {
  std::string text = SaveData::ProfileDataToCSV(data);
  if (!SaveData::CheckDataValidity(text) || text == serverCopy) return;
  if (std::find(queue.begin(), queue.end(), text) != queue.end()) return;
  queue.push_back(std::move(text));
}

}  // namespace slamvik
