/*
 * Registers the deletion under a name, then removes the listed save files straight from disk,
 * leaving the profile held in memory untouched.
 */
#include "src/profile/delete_user_profile.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

DeleteUserProfile::DeleteUserProfile() {
  RegisterCall("ForceDeleteUser", [this] { ForceDeleteUser(); });
}

void DeleteUserProfile::ForceDeleteUser() {
  using H = MainGameDataHolder;
  const std::string& root = Application::persistentDataPath();
  // Names are appended to the root as they stand, so the separator must already be in one of them.
  for (const char* name : {H::ProfileFileName, H::PlayersFileName, H::JerseysFileName, H::PantsFileName,
                           H::BootsFileName, H::EmblemsFileName, H::TeamFileName, H::ChestFileNames[0],
                           H::ChestFileNames[1], H::ChestFileNames[2], H::ChestFileNames[3]}) {
    // With an error_code, remove reports failure without throwing, so a missing file doesn't keep
    // the loop from the remaining names.
    std::error_code ec;
    std::filesystem::remove(root + name, ec);
  }
  Log::Error("PROFILE DELETED");
}

}  // namespace slamvik
