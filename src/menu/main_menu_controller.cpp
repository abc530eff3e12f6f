/*
 * Holds the main menu's buttons back until a login has been reported. Awake subscribes to the
 * login's success, Start switches the buttons off and stores the active scene's name in the
 * preferences, and ServerManager_OnLogin switches them on again.
 */
#include "src/menu/main_menu_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "src/menu/mini_menu_controller.h"
#include "src/online/login_manager.h"

namespace slamvik {

void MainMenuController::Awake() {
  Listen(LoginManager::OnLoginSuccess, [this] { ServerManager_OnLogin(true); });
}

void MainMenuController::Start() {
  Log::Debug(Debugging, Log::TimePrefix() + " MainMenuController Disabling Main Menu buttons");
  SetButtons(false);
  // Without an active scene the name stored earlier stays as it was.
  if (Scene* scene = SceneManager::GetActiveScene())
    Preferences::SetString(MiniMenuController::MainMenuScenePreference, scene->name());
}

void MainMenuController::ServerManager_OnLogin(bool success) {
  Log::Debug(Debugging, Log::TimePrefix() +
                            (success ? " MainMenuController Login successful" : " MainMenuController Login Failed"));
  Log::Debug(Debugging, Log::TimePrefix() + " MainMenuController Enabling Main Menu buttons");
  // After a failed login the connection text stays, yet the buttons come on all the same.
  if (success && connectionStatus) connectionStatus->SetText("");
  if (loginStatus) loginStatus->SetText("");
  SetButtons(true);
}

void MainMenuController::SetButtons(bool on) {
  for (Ref<GameObject>* b : {&settingsButton, &dailyGiftButton, &singlePlayerButton, &multiplayerButton,
                             &lockerRoomButton, &shopButton, &coinsButton})
    if (*b) (*b)->SetActive(on);
}

}  // namespace slamvik
