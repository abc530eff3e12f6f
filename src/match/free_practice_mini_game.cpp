/*
 * Runs free practice as a loop of stages. Entering a stage sets up the court and starts a routine
 * that lets the player move, waits for a basket or a tap, pauses, and enters UserScored, which
 * begins the same cycle again. FixedUpdate watches the score and raises the flag the routine waits
 * on. Buttons can change the stage at any moment, so each routine carries the generation number it
 * started with and gives up once that number is out of date.
 */
#include "src/match/free_practice_mini_game.h"

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/presentation/main_ui.h"
#include "src/profile/new_user_stage_controller.h"

namespace slamvik {

namespace {
constexpr const char* MenuScene = "Menu";

void SetShown(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

int FreePracticeMiniGame::UserScore() {
  const GameplayController* gc = GameplayController::Current();
  return gc ? gc->leftTeamScore : 0;
}

void FreePracticeMiniGame::Start() {
  SetUpMiniGame();
  StartRoutine(BeginAtEndOfFrame());
}

Routine FreePracticeMiniGame::BeginAtEndOfFrame() {
  co_await WaitForEndOfFrame{};
  UpdateUserStage(FreePracticeStage::PracticeStarted);
}

void FreePracticeMiniGame::FixedUpdate() {
  const int score = UserScore();
  // tempScore is the score already dealt with, so only a rise above it counts: with tempScore 4, a
  // score of 6 raises the flag and 4 does not.
  if (score <= tempScore) return;
  // The flag stays up until the routine takes it, so this check keeps the line from being written
  // again on every physics step.
  if (!userWantsToGoNextStage) ShowScoreLine(score);
  userWantsToGoNextStage = true;
}

void FreePracticeMiniGame::ShowScoreLine(int score) {
  if (stageIndexLabel) stageIndexLabel->SetText(ScorePrefix + std::to_string(score));
  ScoreShown.Raise(score);
}

void FreePracticeMiniGame::SetUpCourt() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  gc->ClearCurrentGame();
  gc->SpawnMiniGamePlayer(0, 0);
  gc->StartGame(BallSpawn, false);
}

void FreePracticeMiniGame::UpdateUserStage(FreePracticeStage stage) {
  currentStage = stage;
  // Raising the number is what retires the previous stage's routine: one started with 1 finds 2
  // here after its wait and returns without touching the court.
  const int generation = ++stageGeneration_;
  switch (stage) {
    case FreePracticeStage::PracticeStarted:
      if (stageLabel) stageLabel->SetText(Title);
      if (stageIndexLabel) stageIndexLabel->SetText("");
      SetUpCourt();
      StartRoutine(StartRoutineOfStage(generation));
      break;
    case FreePracticeStage::UserScored:
      if (stageLabel) stageLabel->SetText(Title);
      ShowScoreLine(UserScore());
      SetUpCourt();
      StartRoutine(ScoredRoutine(generation));
      break;
    // No routine starts here, and the raised generation ends the one still waiting, so the loop
    // stops.
    case FreePracticeStage::PracticeFinished:
      SetShown(cancelButton, false);
      if (MainUI* hud = Hud()) {
        hud->DeactivateAllUI();
        // Shown after DeactivateAllUI, which would otherwise hide it again.
        SetShown(hud->inputPanel, true);
      }
      break;
  }
}

Routine FreePracticeMiniGame::StartRoutineOfStage(int generation) {
  userWantsToGoNextStage = false;
  if (MainUI* hud = Hud()) hud->DeactivateAllUI();
  co_await WaitForSecondsRealtime{StartMoveDelay};
  if (generation != stageGeneration_) co_return;
  if (MainUI* hud = Hud()) SetShown(hud->inputPanel, true);
  if (pm) pm->canMove = true;
  if (GameplayController* gc = GameplayController::Current()) gc->shotType = ShotType::MiniGameShot;
  co_await WaitToMoveOn(generation);
}

Routine FreePracticeMiniGame::ScoredRoutine(int generation) {
  userWantsToGoNextStage = false;
  co_await WaitForSecondsRealtime{ScoredMoveDelay};
  if (generation != stageGeneration_) co_return;
  if (pm) pm->canMove = true;
  co_await WaitToMoveOn(generation);
}

Routine FreePracticeMiniGame::WaitToMoveOn(int generation) {
  // A newer stage also ends this wait; otherwise an outdated routine would hang until the next
  // basket and then act on it.
  co_await WaitUntil{[this, generation] { return userWantsToGoNextStage || generation != stageGeneration_; }};
  if (generation != stageGeneration_) co_return;
  userWantsToGoNextStage = false;
  co_await WaitForSecondsRealtime{NextStageDelay};
  if (generation != stageGeneration_) co_return;
  UpdateUserStage(FreePracticeStage::UserScored);
  // Taken after the new stage cleared the flag: a basket during the wait counts once.
  tempScore = UserScore();
}

void FreePracticeMiniGame::NextStage() {
  const int next = static_cast<int>(currentStage) + 1;
  // Past PracticeFinished there is no stage, so a further call does nothing: UserScored (1) goes
  // to 2, and 2 would give 3, which is refused.
  if (next <= static_cast<int>(FreePracticeStage::PracticeFinished))
    UpdateUserStage(static_cast<FreePracticeStage>(next));
}

void FreePracticeMiniGame::StartTutorial() { UpdateUserStage(FreePracticeStage::PracticeStarted); }

void FreePracticeMiniGame::DoUserWantToExitFreePlay(bool finishPractice) {
  SetShown(tutorialOverviewPanel, false);
  if (finishPractice)
    ExitAndLoadMenuScene();
  else
    UpdateUserStage(FreePracticeStage::UserScored);
}

void FreePracticeMiniGame::ExitAndLoadMenuScene() {
  NewUserStageController* stages = NewUserStageController::Current();
  // Only a user still at UserInitialised is moved on, so leaving practice later does not set an
  // advanced user back to TutorialCompleted.
  if (stages && stages->currentUserStage == NewUserStage::UserInitialised)
    stages->UpdateUserStage(NewUserStage::TutorialCompleted);
  SceneManager::LoadSceneAsync(MenuScene);
}

}  // namespace slamvik
