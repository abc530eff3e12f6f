#include "src/online/login_manager.h"

#include "src/profile/main_game_data_holder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void LoginManager::Awake() { PublishInstance(i, this); }

void LoginManager::OnDestroy() { ClearInstance(i, this); }

void LoginManager::FinishLogin(bool force) {
  if (loggedIn && !force) return;
  OnLoginSuccess.Raise();
  MainGameDataHolder* holder = MainGameDataHolder::i.get();
  int stage = holder && holder->ProfileData ? holder->ProfileData->userProfile->userStage : 0;
  if (stage > 1) {
    loggedIn = true;
    if (MainSceneLoader::i) MainSceneLoader::i->CloseScenetransition();
  }
}

}  // namespace slamvik
