/*
 * Registers the series scene and, when its controller starts, closes the transition overlay and
 * begins loading the scenes of the next match. The registration callback builds the overlay and
 * host screen first, then hands that screen's camera and canvas to the controller. Loading goes
 * ahead even when there is no overlay.
 */
#include "src/competitions/playoff_series_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/profile/next_match_scenes.h"
#include "src/shell/host_screen_builder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"

namespace slamvik {

void PlayoffSeriesController::Start() {
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) overlay->CloseScenetransition();
  StartRoutine(LoadMatchScenes(PlayoffSeriesSceneName, NextMatchScenes()));
}

void RegisterPlayoffSeriesScene() {
  SceneManager::Register(PlayoffSeriesSceneName, -1, [](Scene&) {
    BuildSceneTransition();
    HostScreen screen = BuildHostScreen(PlayoffSeriesSceneName);
    auto* host = GameObject::Create("PlayoffSeriesController")->AddComponent<PlayoffSeriesController>();
    host->mainCamera = screen.camera;
    host->canvas = screen.canvas;
  });
}

}  // namespace slamvik
