#include "src/presentation/main_ui.h"

#include <cstdio>

#include "engine/core/scene.h"
#include "src/competitions/match_end_info.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/emote_controller.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

namespace {
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}
bool IsMatchType(int type) { return type == 1 || type == 4 || type == 5; }
}  // namespace

MainUI::MainUI() {
  RegisterCall("ClearCountInText", [this] { countInText.clear(); });
}

void MainUI::Awake() {
  Instance = this;
  if (!inputPanel) inputPanel = MakePanel("inputPanel", false);
  if (!gameplayPanel) gameplayPanel = MakePanel("gameplayPanel", false);
  if (!matchEndPanel) matchEndPanel = MakePanel("matchEndPanel", false);
  if (!settingsPanel) settingsPanel = MakePanel("settingsPanel", false);
  if (!powerFiller) powerFiller = MakePanel("powerFiller", false);
  if (!powerFiller_Bottom) powerFiller_Bottom = MakePanel("powerFiller_Bottom", false);
  if (!throwReadyImg) throwReadyImg = MakePanel("throwReadyImg", false);
  if (!timerObj) timerObj = MakePanel("timerObj", true);
  if (!suddenDeathObj) suddenDeathObj = MakePanel("suddenDeathObj", false);
  if (!pipView) pipView = MakePanel("pipView", false);
}

void MainUI::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

Ref<GameObject> MainUI::MakePanel(const char* name, bool active) {
  GameObject* go = GameObject::Create(name, &transform());
  go->SetActive(active);
  return go;
}

void MainUI::Show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

void MainUI::ActivateGameEndUI(bool active) {
  Show(gameplayPanel, false);
  Show(inputPanel, false);
  if (GameplayController* gc = GameplayController::i) {
    gc->RecordProfileData();
    endLeftScore = gc->leftTeamScore;
    endRightScore = gc->rightTeamScore;
    endLeftTeamName = gc->leftTeamGameData.teamName;
    endRightTeamName = gc->rightTeamGameData.teamName;
  }
  if (EmoteController* emotes = EmoteController::Instance) emotes->ActivateEmotePanel(false);
  Show(matchEndPanel, active);
}

void MainUI::CheckAndEnableInputButtons() {
  GameplayController* gc = GameplayController::i;
  if (!gc || !IsMatchType(gc->gameType)) return;
  Show(inputPanel, true);
  Show(gameplayPanel, true);
}

void MainUI::DeactivateAllUI() {
  Show(gameplayPanel, false);
  Show(matchEndPanel, false);
  Show(inputPanel, false);
  Show(settingsPanel, false);
}

void MainUI::DisableThrowReadyText() {
  ballIconReady = false;
  Show(throwReadyImg, false);
}

void MainUI::GameEnd_Retry(float rematchTimeout) {
  GameplayController* gc = GameplayController::i;
  if (MatchEndInfo* info = MatchEndInfo::instance)
    info->rematchTimeout = (gc && gc->tooMuchAwayTime) ? 500.0f : rematchTimeout;
  if (MainSceneLoader* loader = MainSceneLoader::i)
    loader->LoadScene("RematchScene");
  else
    SceneManager::LoadScene("RematchScene");
}

void MainUI::HighlightCanThrowIcon() {
  GameplayController* gc = GameplayController::i;
  if (!gc) return;
  if (gc->userPlayerCanThrow && !animateThePlayerIcon) {
    animateThePlayerIcon = true;
    ballIconReady = true;
    Show(throwReadyImg, true);
  }
  if (gc->aiPlayerCanThrow && !animateTheAIIcon) animateTheAIIcon = true;
}

void MainUI::SetBuzzerBeaterActive(bool active) {
  buzzerBeaterColor = active ? Color(1, 0, 0, 1) : Color(0.5f, 0.5f, 0.5f, 1);
}

void MainUI::SetSuddenDeathActive(bool active) { Show(suddenDeathObj, active); }

void MainUI::SetTimerActive(bool active) { Show(timerObj, active); }

void MainUI::ShowPiPView(bool show, bool facingLeft) {
  Show(pipView, show);
  pipFacingLeft = facingLeft;
}

void MainUI::UpdateCountInUI(int time) {
  GameplayController* gc = GameplayController::i;
  bool suddenDeath = gc && gc->IsSuddenDeath();
  // A new count-in within a second of the last "Play!" must not have its first number wiped.
  CancelInvoke("ClearCountInText");
  if (time == 0) {
    countInText = "Play!";
    Invoke("ClearCountInText", 1.0f);
  } else if (suddenDeath && time > 3) {
    countInText = "Sudden Death";
  } else {
    countInText = std::to_string(time);
  }
}

void MainUI::UpdateScoreUI() {
  if (GameplayController* gc = GameplayController::i) {
    leftScoreText = TwoDigits(gc->leftTeamScore);
    rightScoreText = TwoDigits(gc->rightTeamScore);
  }
  DisableThrowReadyText();
}

}  // namespace slamvik
