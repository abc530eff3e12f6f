#include "src/online/login_manager.h"

#include "src/profile/main_game_data_holder.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

void LoginManager::FinishLogin(bool force) {
  if (loggedIn && !force) return;
  OnLoginSuccess.Raise();
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  int stage = holder && holder->ProfileData ? holder->ProfileData->userProfile->userStage : 0;
  if (stage > 1) {
    loggedIn = true;
    if (MainSceneLoader::Current()) MainSceneLoader::Current()->CloseScenetransition();
  }
}

}  // namespace slamvik
