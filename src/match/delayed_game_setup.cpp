/*
 * Holds the rules panel's values, turns them into label text, and starts the match when a delayed
 * call fires. DelayedStart schedules InitialiseGameValues by name, which refreshes the panel,
 * initialises the scene and then uncovers it. The adjusting methods share one pattern: step the
 * value, clamp it, and call UpdateUI so the labels agree with the fields.
 */
#include "src/match/delayed_game_setup.h"

#include <cstdio>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/main_ui.h"
#include "src/profile/base_game_settings.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

namespace {
constexpr int GameLengthStep = 5;
constexpr float GameSpeedStep = 0.05f;
constexpr float MinGameSpeed = 0.25f, MaxGameSpeed = 3.0f;
}  // namespace

DelayedGameSetup::DelayedGameSetup() {
  // The name must match the string passed to Invoke in DelayedStart, since the delayed call is
  // found by it.
  RegisterCall("InitialiseGameValues", [this] { InitialiseGameValues(); });
}

void DelayedGameSetup::Awake() {
  // An object that fails to become the instance stops here and leaves its fields untouched.
  if (!ClaimInstance()) return;
  gameSpeed = Time::timeScale();
  if (!buzzerBeaterImage) buzzerBeaterImage = GameObject::Create("buzzerBeaterImage", &transform());
}

void DelayedGameSetup::DelayedStart(float time) { Invoke("InitialiseGameValues", time); }

void DelayedGameSetup::InitialiseGameValues() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->gameSettings())
    playersPerTeam = holder->gameSettings()->PlayersPerTeam();
  // Comes after the settings are read, so the label shows the holder's players per team; without a
  // holder or settings the field keeps its value.
  UpdateUI();
  if (GameplayController* gc = GameplayController::Current()) gc->InitializeGameScene();
  // The overlay shows the controls once its close has played out; without one they show now.
  if (MainSceneLoader* loader = MainSceneLoader::Current())
    loader->CloseScenetransition();
  else if (GameplayController* gc = GameplayController::Current(); gc && gc->mainUI)
    gc->mainUI->CheckAndEnableInputButtons();
  // Done last, once the scene is initialised and the overlay or the input buttons have been dealt
  // with.
  gameObject().SetActive(false);
}

void DelayedGameSetup::UpdateUI() {
  char buf[32];
  playersPerTeamLabel = std::to_string(playersPerTeam);
  scoreLimitLabel = std::to_string(scoreLimit);
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(gameSpeed));
  gameSpeedLabel = buf;
  // Minutes and seconds, both padded to two digits: 65 seconds gives 01:05.
  std::snprintf(buf, sizeof buf, "%02d:%02d", gameLengthInSeconds / 60, gameLengthInSeconds % 60);
  gameLengthLabel = buf;
  if (buzzerBeaterImage) buzzerBeaterImage->SetActive(buzzerBeater);
}

void DelayedGameSetup::UI_AdjustPlayersPerTeam(bool increase) {
  playersPerTeam = Mathf::Clamp(playersPerTeam + (increase ? 1 : -1), BaseGameSettings::MinPlayersPerTeam,
                                BaseGameSettings::MaxPlayersPerTeam);
  UpdateUI();
}

void DelayedGameSetup::UI_AdjustGameLength(bool increase) {
  // Moves in steps of five seconds and stops at 0 or the maximum: from 60, one increase gives 65.
  gameLengthInSeconds = Mathf::Clamp(gameLengthInSeconds + (increase ? GameLengthStep : -GameLengthStep), 0,
                                     BaseGameSettings::MaxGameLengthInSeconds);
  UpdateUI();
}

void DelayedGameSetup::UI_AdjustScoreLimit(bool increase) {
  scoreLimit = Mathf::Clamp(scoreLimit + (increase ? 1 : -1), 0, BaseGameSettings::MaxScoreLimit);
  UpdateUI();
}

void DelayedGameSetup::UI_ToggleBuzzerBeater() {
  buzzerBeater = !buzzerBeater;
  UpdateUI();
}

void DelayedGameSetup::UI_AdjustGameSpeed(bool increase) {
  gameSpeed = Mathf::Clamp(gameSpeed + (increase ? GameSpeedStep : -GameSpeedStep), MinGameSpeed, MaxGameSpeed);
  // An assigned gcRef takes precedence over the current controller. With neither, only the field
  // and its label change.
  GameplayController* gc = gcRef ? gcRef.get() : GameplayController::Current();
  if (gc) gc->SetGameplaySpeed(gameSpeed);
  UpdateUI();
}

}  // namespace slamvik
