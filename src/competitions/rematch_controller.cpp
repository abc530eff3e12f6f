/*
 * Loads the rematch with two routines that StartRematch sets off together. Confirm opens the
 * overlay and holds matchMaking for a while; Load waits for that flag and preventLoadingGameplay
 * to clear before it loads the match scenes. The scene registration joins this host to the
 * screen's controller, which reports the fee that Abort pays back.
 */
#include "src/competitions/rematch_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_layout.h"
#include "src/competitions/rematch_scene_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/next_match_scenes.h"
#include "src/shell/host_screen_builder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/match_ball_chooser.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"

namespace slamvik {

namespace {
constexpr const char* LayoutPath = "UI/Rematch/RematchScene";
}

void RematchController::StartRematch() {
  if (started_) return;
  started_ = true;
  StartRoutine(Confirm());
  StartRoutine(Load());
}

// With the default pause of 3, matchMaking clears after 1 + 3 = 4 seconds. It starts out true, so
// Load cannot slip past before then.
Routine RematchController::Confirm() {
  co_await WaitForSeconds{1};
  matchMaking = true;
  opponentConfirmed = true;
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) overlay->OpenSceneTransition("");
  startTimer = true;
  co_await WaitForSeconds{matchMakingConfirmationPause};
  matchMaking = false;
}

Routine RematchController::Load() {
  co_await WaitForSecondsRealtime{1};
  while (matchMaking || preventLoadingGameplay) co_await NextFrame{};
  if (GameObject* t = teams) t->SetActive(false);
  co_await LoadMatchScenes(RematchSceneName, NextMatchScenes());
}

// The flag lets only the first call through, so repeated presses neither refund nor leave twice.
void RematchController::Abort() {
  if (abortingLoad) return;
  abortingLoad = true;
  if (feeTaken_ > 0)
    if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->AddCoins(feeTaken_);
  feeTaken_ = 0;
  AbortToMenu();
}

void RegisterRematchScene() {
  SceneManager::Register(RematchSceneName, -1, [](Scene&) {
    BuildSceneTransition();
    Component* chooser = AddMatchBallChooser(true);
    GameObject* root = ui::UiLayout::Build(LayoutPath);
    GameObject* camera = BuildHostCamera();
    auto* scene = root ? root->GetComponent<RematchSceneController>() : nullptr;
    auto* host = root ? root->GetComponent<RematchController>() : nullptr;
    // If either controller is missing, both are put on a bare object so that the scene can still
    // run.
    if (!scene || !host) {
      Log::Error(Log::Text("The scene '", RematchSceneName, "' has no screen: ", LayoutPath, " did not build"));
      GameObject* stand = GameObject::Create("RematchScene");
      host = stand->AddComponent<RematchController>();
      // No layout is there to clear this flag, and Load would wait on it forever.
      host->preventLoadingGameplay = false;
      scene = stand->AddComponent<RematchSceneController>();
    }
    host->mainCamera = camera;
    scene->rematchController = host;
    scene->ballChooser = chooser;
  });
}

}  // namespace slamvik
