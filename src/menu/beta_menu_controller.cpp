/*
 * Sets up the main menu and turns its buttons into match starts. Awake sets which objects show and
 * listens for the server profile; Start then announces the loaded data, starts the music and fills
 * the labels. Both play buttons end in LoadMatchScene and differ in what they do to the game
 * settings first.
 */
#include "src/menu/beta_menu_controller.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "src/online/data_manager.h"
#include "src/online/data_provider.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

void Beta_MenuController::Awake() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Without a holder the pack system counts as off, so the second list of objects is the one
  // shown.
  bool packs = holder && holder->enableGatchaSystem;
  for (Ref<GameObject>& o : activateGatchaGameObjects)
    if (o) o->SetActive(packs);
  for (Ref<GameObject>& o : deactivateGatchaGameObjects)
    if (o) o->SetActive(!packs);
  // The server's id may arrive after Start has run, so the label is written again on each profile.
  Listen(DataManager::OnProfileReceived, [this](const std::string&) { ShowUserId(); });
}

void Beta_MenuController::Start() {
  Initialization();
  if (AudioManager* audio = AudioManager::Current()) {
    audio->PlayMusic(MusicTrack::Menu);
    if (AudioSource* music = audio->musicSource) music->SetVolume(1);
  }
  if (versionLabel) versionLabel->SetText(Application::version() + "P");
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->ResetOpponentEmoteStyle();
}

void Beta_MenuController::Update() {
  // The tester panel is a developer's tool: F2 opens it in development builds only.
  if (!Application::isDevelopmentBuild() || !Input::GetKeyDown(KeyCode::F2)) return;
  TesterPanelAsked.Raise();
}

void Beta_MenuController::Initialization() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Before the holder is initialised nothing is announced or requested, and the id label waits for
  // the listener set in Awake.
  if (!holder || !holder->initialised) return;
  // The profile header starts listening in its Awake; this call comes from Start, so that the
  // announcement can reach it.
  holder->TryOnProfileDataLoaded();
  holder->RefreshChest();
  DataManager::Current()->RequestNotifications();
  ShowUserId();
}

void Beta_MenuController::ShowUserId() {
  if (!userId) return;
  DataManager* data = DataManager::Current();
  // The id comes from the first provider; with none there the label keeps its text.
  if (data->DataProviders.empty() || !data->DataProviders.front()) return;
  userId->SetText(std::to_string(data->DataProviders.front()->userId));
}

void Beta_MenuController::BTN_SetPlayerCount(int ppt) {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SetPlayersPerTeamGameSettings(ppt);
}

void Beta_MenuController::BTN_QuickPlay() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    // Quick play drops settings chosen earlier, such as the team size from BTN_SetPlayerCount,
    // while BTN_PlayGame keeps them.
    holder->ResetGameSettings();
    if (MainGameDataHolder::isDebug()) holder->useDebug = true;
  }
  LoadMatchScene();
}

void Beta_MenuController::BTN_PlayGame() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->useDebug = false;
  LoadMatchScene();
}

void Beta_MenuController::LoadMatchScene() {
  // The loader is preferred, but a scene without one can still open the match directly.
  if (MainSceneLoader* loader = MainSceneLoader::Current())
    loader->LoadScene(MatchBuildScene);
  else
    SceneManager::LoadScene(MatchBuildScene);
}

}  // namespace slamvik
