#include "src/menu/menu_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_layout.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/menu/mini_game_manager.h"
#include "src/menu/save_failed_notice.h"
#include "src/online/fb_login.h"
#include "src/online/game_server_data_provider.h"
#include "src/online/game_time.h"
#include "src/online/gamertag_generator.h"
#include "src/online/geo_location.h"
#include "src/online/login_manager.h"
#include "src/online/name_generator.h"
#include "src/online/peripheral_services.h"
#include "src/online/profanity_filter.h"
#include "src/online/profile_backup_manager.h"
#include "src/online/regional_bias_controller.h"
#include "src/online/user_notifications_manager.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

void RegisterMenuScene() {
  RegisterMenuLayoutBehaviours();
  // The game-data holder comes first, so it is in place before any other menu object reads
  // it; met again, the scene's copy removes itself and the first one stays. So does the sound
  // service's copy.
  SceneManager::Register(MenuSceneName, 0, [](Scene&) {
    auto* holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->enableGatchaSystem = true;  // packs are won on the courts
    AudioManager::CreateFromContent();
    CreatePeripheralServices();
    MainSceneLoader* overlay = BuildSceneTransition();
    SaveFailedNotice::Build();  // before the holder's first write, and kept from then on
    // The modal wait before grants is kept across loads; its copy is built once.
    if (!WaitForServer::HasCurrent() && !ui::UiLayout::Build(WaitForServer::LayoutPath))
      Log::Error(std::string("The menu has no ") + WaitForServer::LayoutPath + "; grants come without the modal wait");
    // The game-server client, the backup queue, the server-time poll and the geo look-up are
    // kept across loads (a later copy removes itself); the login and the notifications
    // belong to the scene, and the online popups to its layout.
    GameObject::Create("GameServerDataProvider")->AddComponent<GameServerDataProvider>();
    GameObject::Create("ProfileBackupManager")->AddComponent<ProfileBackupManager>();
    GameObject::Create("GameTime")->AddComponent<GameTime>();
    GeoLocation::Current();
    // The opponents' identities and the typed-name filter, kept for the whole run.
    RegionalBiasController::Current();
    NameGenerator::Current();
    GamertagGenerator::Current();
    ProfanityFilter::Current();
    GameObject* login = GameObject::Create("LoginManager");
    login->AddComponent<LoginManager>();
    auto* social = login->AddComponent<FBLogin>();
    // The login buttons stand on the overlay, and go with it.
    if (overlay) social->buttonPanel = ui::UiLayout::Build(LoginButtonsLayout, &overlay->transform());
    GameObject::Create("UserNotificationsManager")->AddComponent<UserNotificationsManager>();
    GameObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
    // A faulty layout is logged with its place; the scene then runs without its screens.
    ui::UiLayout::Build(MenuSceneLayout);
  });
}

}  // namespace slamvik
