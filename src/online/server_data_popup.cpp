#include "src/online/server_data_popup.h"

#include "src/online/data_manager.h"
#include "src/online/login_manager.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void ServerDataPopup::Awake() {
  if (!PublishInstance(instance, this)) return;
  Listen(LoginManager::OnLoginSuccess, [this] {
    if (showPopup) Open();
  });
  Listen(DataManager::OnProfileDeleted, [this](int result) { OnProfileDeleted(result); });
}

void ServerDataPopup::OnDestroy() { ClearInstance(instance, this); }

void ServerDataPopup::ShowPopup(const std::string& userName) {
  userNameText = userName;
  showPopup = true;
  if (LoginManager::i && LoginManager::i->loggedIn) Open();
}

void ServerDataPopup::Open() { panelOpen = true; }

void ServerDataPopup::BTN_LoadServerProfile() {
  showPopup = false;
  panelOpen = false;
  if (MainGameDataHolder* holder = MainGameDataHolder::i.get()) holder->LoadServerProfile();
}

void ServerDataPopup::BTN_DeleteServerProfile() { DataManager::Instance()->UserProfile_Delete(); }

void ServerDataPopup::OnProfileDeleted(int) {
  showPopup = false;
  panelOpen = false;
  if (MainGameDataHolder* holder = MainGameDataHolder::i.get()) holder->DELETE_ALL_DATA();
  DataManager* data = DataManager::Instance();
  if (!data->DataProviders.empty() && data->DataProviders.front())
    data->Login(data->DataProviders.front()->playerPrefsDeviceID);
}

}  // namespace slamvik
