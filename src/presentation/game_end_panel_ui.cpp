/*
 * Takes the player out of a finished match, either when the timer passes its limit or when a
 * button is pressed. Both routes choose by game type and share one flag, so the first to arrive
 * wins. The post-match route may wait for a fade before MainUI is asked to go on.
 */
#include "src/presentation/game_end_panel_ui.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/main_ui.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_controller.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

GameEndPanelUI::GameEndPanelUI() {
  // Invoke finds the method by this name, so it must stay equal to the string used in
  // LoadRematchScene.
  RegisterCall("DelayedLoadRematchScene", [this] { DelayedLoadRematchScene(); });
}

void GameEndPanelUI::Start() {
  mainUI = GetComponentInParent<MainUI>();
  if (!mainUI) mainUI = FindObjectOfType<MainUI>();
  if (!mainUI) {
    Destroy(this);
    return;
  }
  if (GameObject* camera = canvasCamera) camera->SetActive(true);
}

void GameEndPanelUI::Update() {
  if (!mainUI) return;
  timer += Time::deltaTime();
  if (timer <= secondsToWait || loadedRematchScene) return;
  if (IsTournamentGame())
    LoadPlayoffSeries();
  else
    LoadRematchScene();
}

bool GameEndPanelUI::IsTournamentGame() {
  GameplayController* gc = GameplayController::Current();
  return gc && gc->gameType == static_cast<int>(Utility_PlayerPrefs::GameType::Tournament);
}

void GameEndPanelUI::UI_Button_Retry() {
  if (IsTournamentGame())
    LoadPlayoffSeries();
  else
    LoadRematchScene();
}

void GameEndPanelUI::UI_Button_FreeCoins() { MainUI::BTN_ReturnToMenu(); }

void GameEndPanelUI::LoadMenuScene() { SceneManager::LoadScene(MenuSceneName); }

// Straight to the series scene, without the overlay's fade and save.
void GameEndPanelUI::LoadPlayoffSeries() {
  if (loadedRematchScene) return;
  loadedRematchScene = true;
  SceneManager::LoadScene(PlayoffSeriesSceneName);
}

void GameEndPanelUI::LoadRematchScene() {
  if (loadedRematchScene || !mainUI) return;
  // Set before the fade starts, so that neither a tap nor the next Update can begin a second
  // departure while it runs.
  loadedRematchScene = true;
  mainUI->DeactivateAllUI();
  mainUI->gameEndPanelOff = true;
  if (SceneTransitionController* overlay = SceneTransitionController::Current()) {
    overlay->FadeIn();
    Invoke("DelayedLoadRematchScene", FadeSeconds);
  } else {
    mainUI->GameEnd_Retry(timer);
  }
}

void GameEndPanelUI::DelayedLoadRematchScene() {
  // Half a second may have passed since LoadRematchScene tested the display, so it is tested
  // again.
  if (MainUI* ui = mainUI) ui->GameEnd_Retry(timer);
}

}  // namespace slamvik
