/*
 * Opens the popup once two things have both happened, in either order: ShowPopup was called and
 * the login succeeded. Either button closes it, loading at once and deleting only after the
 * server's answer. The deletion spans two calls, with deleteRequested_ and deleteFor_ carrying the
 * request from the button to OnProfileDeleted.
 */
#include "src/online/server_data_popup.h"

#include "engine/core/log.h"
#include "src/online/data_manager.h"
#include "src/online/login_manager.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/waiting_panel_controller.h"

namespace slamvik {

void ServerDataPopup::Awake() {
  if (!ClaimInstance()) return;
  Listen(LoginManager::OnLoginSuccess, [this] {
    if (showPopup) Open();
  });
  Listen(DataManager::OnProfileDeleted, [this](int result) { OnProfileDeleted(result); });
}

void ServerDataPopup::ShowPopup(const std::string& userName) {
  userNameText = userName;
  if (ui::Text* label = usernameLabel) label->SetText(userName);
  if (ui::Text* label = usernameTxtLabel) label->SetText(userName);
  showPopup = true;
  if (LoginManager::Current() && LoginManager::Current()->loggedIn) Open();
}

void ServerDataPopup::Open() {
  panelOpen = true;
  if (PopupPanelController* panel = popupPanelController) panel->ShowPanel();
}

// Clearing showPopup matters as much as hiding the panel: otherwise the next login success would
// open the popup again.
void ServerDataPopup::Close() {
  showPopup = false;
  panelOpen = false;
  if (PopupPanelController* panel = popupPanelController) panel->HidePanel();
}

void ServerDataPopup::BTN_LoadServerProfile() {
  Close();
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->LoadServerProfile();
}

void ServerDataPopup::BTN_DeleteServerProfile() {
  DataManager* data = DataManager::Current();
  // The request is noted before it is sent, so the answer finds it whenever it arrives. Without a
  // current provider the user id is taken as 0.
  deleteRequested_ = true;
  deleteFor_ = data->CurrentDataProvider ? data->CurrentDataProvider->userId : 0;
  if (WaitingPanelController* waiting = WaitingPanelController::Current()) waiting->StartWaiting();
  data->UserProfile_Delete();
}

void ServerDataPopup::OnProfileDeleted(int userId) {
  // Only the answer to this popup's own request, for this user, may cost the local files.
  if (!deleteRequested_ || userId != deleteFor_) {
    Log::Warning("Server profile: a deletion this popup did not ask for; the local files stay");
    return;
  }
  // One request covers one answer; a repeated one ends in the warning above.
  deleteRequested_ = false;
  Close();
  if (WaitingPanelController* waiting = WaitingPanelController::Current()) waiting->StopWaiting();
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->DELETE_ALL_DATA();
  DataManager* data = DataManager::Current();
  // The new login uses the first provider's device id, and without a provider none is started.
  if (!data->DataProviders.empty() && data->DataProviders.front())
    data->Login(data->DataProviders.front()->playerPrefsDeviceID);
}

}  // namespace slamvik
