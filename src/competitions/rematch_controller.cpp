#include "src/competitions/rematch_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/competitions/match_end_info.h"
#include "src/profile/next_match_scenes.h"
#include "src/shell/host_screen_builder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/match_ball_chooser.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"

namespace slamvik {

void RematchController::Start() {
  bool timedOut = false;
  if (MatchEndInfo* info = MatchEndInfo::Current()) {
    timedOut = info->rematchTimeout >= RematchTimeoutSeconds;
    Destroy(&info->gameObject());
  }
  if (timedOut)
    AbortToMenu();
  else
    ConfirmRematch();
}

void RematchController::ConfirmRematch() {
  if (confirmed_) return;
  confirmed_ = true;
  StartRoutine(Rematch());
}

Routine RematchController::Rematch() {
  float cover = 0;
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) {
    overlay->OpenSceneTransition("");
    cover = overlay->swipeTime + overlay->logoTime;
  }
  co_await WaitForSeconds{cover};
  PickMatchBallNow(ballChooser);
  co_await LoadMatchScenes(RematchSceneName, NextMatchScenes());
}

void RegisterRematchScene() {
  SceneManager::Register(RematchSceneName, -1, [](Scene&) {
    BuildSceneTransition();
    HostScreen screen = BuildHostScreen(RematchSceneName);
    Component* chooser = AddMatchBallChooser(true);
    auto* host = GameObject::Create("RematchController")->AddComponent<RematchController>();
    host->mainCamera = screen.camera;
    host->canvas = screen.canvas;
    host->ballChooser = chooser;
  });
}

}  // namespace slamvik
