/*
 * Runs the tutorial as a chain of coroutines, one for each playable stage. UpdateUserStage is the
 * hub: it stops the running stage, prepares the game and starts the next routine, which ends by
 * asking for the stage after it. A stage shows a hint with time stopped, polls for the tap flag,
 * restarts time, then polls the match state until the player has done the task. Update runs
 * alongside to clear button hints and to catch a three-pointer. ScheduleCompletion joins the two
 * ways to the end, so the overview is scheduled once.
 */
#include "src/presentation/tutorial_mini_game.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/presentation/ball_indicator.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/main_ui.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"

namespace slamvik {

namespace {
using Stage = TutorialMiniGame::GameplayTutorialStage;

constexpr const char* WelcomeHint = "Welcome to Slamvik 2. Let's learn how to play!  ";
constexpr const char* MovementHint = "Use the Left and Right buttons to move your player. Try and catch the Ball!";
constexpr const char* DunkingHint = "Use the Left and Right buttons to jump your player and try a dunk...!";
constexpr const char* ThrowingHint = "Use the shoot button to score a bucket... ";
constexpr const char* OverviewText = "This is where you learn all the moves you need to become a pro... ";

// Start positions handed to StartGame; the repeat drops the ball at x 0 instead of 1.5.
constexpr Vector2 MovementBall{1, 2}, ThrowingBall{1.5f, 3}, RepeatThrowingBall{0, 3};
constexpr int MovementLeftX = -8, ThrowingLeftX = 0, OpponentX = 0;
constexpr float ThrowHintMoveX = 25, ThrowHintStepSeconds = 1;
constexpr int ThrowHintLoops = 40;
constexpr Vector3 ReleasePunch{0.35f, 0.35f, 0};
constexpr float ReleasePunchSeconds = 0.5f;
constexpr int ReleasePunchVibrato = 2, ReleasePulseLoops = 40;
constexpr Vector3 HoopArrowAboveRim{0, 1.6f, 0};
constexpr const char* TutorialSheet = "Art/SpriteSheets/Tutorial";

// References may be unset, so a missing object is skipped and the stages go on without it.
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
}  // namespace

const char* TutorialMiniGame::StageName(GameplayTutorialStage stage) {
  switch (stage) {
    case Stage::TutorialStarted:
      return "TutorialStarted";
    case Stage::Movement:
      return "Movement";
    case Stage::Dunking:
      return "Dunking";
    case Stage::Throwing:
      return "Throwing";
    case Stage::RepeatThrowing:
      return "RepeatThrowing";
    case Stage::TutorialCompleted:
      return "TutorialCompleted";
  }
  // Reached by a value that matches no stage.
  return "?";
}

void TutorialMiniGame::Start() {
  SetUpMiniGame();
  HideHint();
  SetActive(tutorialOverviewPanel, false);
  StartTutorial();
}

// The test for less than 1 covers both the full stop of a hint, 0, and the near-freeze of the
// release prompt, 0.001.
void TutorialMiniGame::OnDestroy() {
  // A tutorial left while a hint froze the game must not leave the next scene frozen.
  if (Time::timeScale() < 1) Time::SetTimeScale(1);
  MiniGameController::OnDestroy();
}

// Prefers the display of the current match and falls back on the global one. The result may be
// null, so callers check it.
MainUI* TutorialMiniGame::Display() const {
  GameplayController* gc = GameplayController::Current();
  return gc && gc->mainUI ? gc->mainUI.get() : MainUI::Current();
}

// The base handler runs first; the tutorial's shot type and forces are then laid over whatever it
// set up.
void TutorialMiniGame::GameplayController_PlayerPoolUpdated() {
  MiniGameController::GameplayController_PlayerPoolUpdated();
  if (GameplayController* gc = GameplayController::Current()) gc->shotType = ShotType::TutorialPerfectShot;
  if (pm) pm->SetForcesForMiniGame(99, 1.05f);
}

void TutorialMiniGame::StartTutorial() { StartRoutine(DelayStartTutorial()); }

Routine TutorialMiniGame::DelayStartTutorial() {
  // Lets Start return and the frame finish before the first stage spawns a player.
  co_await WaitForEndOfFrame{};
  UpdateUserStage(Stage::TutorialStarted);
}

void TutorialMiniGame::NextStage() { UpdateUserStage(static_cast<Stage>(static_cast<int>(currentStage) + 1)); }

void TutorialMiniGame::SetStageLabels(const char* stage, const char* index) {
  if (stageLabel) stageLabel->SetText(stage);
  if (stageIndexLabel) stageIndexLabel->SetText(index);
}

// Entering a stage ends the one before it, whether that stage finished or was cut short. Calls
// from inside a stage routine must be its last step, since the routine stopped here is then the
// caller itself.
void TutorialMiniGame::UpdateUserStage(GameplayTutorialStage stage) {
  // Both ways to the end may come due; the overview opens once.
  if (stage == Stage::TutorialCompleted && currentStage == Stage::TutorialCompleted) return;
  // Set before the switch, because the overview opened from there reads it to choose the ticks.
  currentStage = stage;
  // The welcome only belongs to the first stage: fired later it would freeze the game with
  // nobody waiting for the tap that lifts it.
  if (stage != Stage::TutorialStarted) welcomeCall_.Kill();
  StopRoutine(stageRoutine_);
  GameplayController* gc = GameplayController::Current();
  switch (stage) {
    case Stage::TutorialStarted:
      SetStageLabels("", "");
      if (gc) gc->SpawnMiniGamePlayer(MovementLeftX, OpponentX);
      stageRoutine_ = StartRoutine(TutorialStarted());
      break;
    case Stage::Movement:
      SetStageLabels("Movement", "Stage 1 of 3");
      stageRoutine_ = StartRoutine(MovementStage());
      break;
    case Stage::Dunking:
      SetStageLabels("Dunking", "Stage 2 of 3");
      stageRoutine_ = StartRoutine(DunkingStage());
      break;
    // The first shooting stage clears the game and spawns the player afresh at x 0. The repeat
    // keeps the present player and only restarts the game. Both then run the same routine.
    case Stage::Throwing:
    case Stage::RepeatThrowing:
      SetStageLabels("Shooting", "Stage 3 of 3");
      // Must come before the routine starts, as its last wait reads the score and the dunk flag.
      ResetScoresForThrowing();
      if (gc && stage == Stage::Throwing) {
        gc->ClearCurrentGame();
        gc->SpawnMiniGamePlayer(ThrowingLeftX, OpponentX);
      }
      if (gc) gc->StartGame(stage == Stage::Throwing ? ThrowingBall : RepeatThrowingBall, false);
      stageRoutine_ = StartRoutine(ThrowingStage());
      break;
    case Stage::TutorialCompleted:
      GamePlayTutorialFnished();
      break;
  }
}

// What the dunking stage scored must not finish the shooting stage: its dunk would complete
// it at the first release and two dunks would pass for a three-pointer.
void TutorialMiniGame::ResetScoresForThrowing() {
  // Clearing the flag alone is not enough: a call already waiting would still open the overview in
  // the middle of the new stage.
  completionCall_.Kill();
  completionScheduled_ = false;
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  gc->leftTeamScore = 0;
  gc->rightTeamScore = 0;
  gc->isItADunk = false;
  gc->UpdateScore();
}

// Stops game time, so whoever shows a hint must wait for the tap and then set the time scale back
// to 1.
void TutorialMiniGame::ShowHint(const std::string& text) {
  if (hintLabel) hintLabel->SetText(text);
  SetActive(hintBox, true);
  SetActive(tapArea, true);
  Time::SetTimeScale(0);
}

// Leaves the time scale alone; the stages restart time themselves.
void TutorialMiniGame::HideHint() {
  SetActive(hintBox, false);
  SetActive(tapArea, false);
}

// Polls by frame and not by seconds, so it goes on while the time scale is 0. Callers clear the
// flag first, or an earlier tap would end the wait at once.
Routine TutorialMiniGame::WaitForTap() {
  while (!userWantsToGoNextStage) co_await WaitForEndOfFrame{};
}

void TutorialMiniGame::ShowInput(bool withThrow) {
  MainUI* ui = Display();
  if (!ui) return;
  // Everything goes off first, so only the controls named below remain, whatever the stage before
  // had shown.
  ui->DeactivateAllUI();
  SetActive(ui->inputPanel, true);
  SetActive(ui->leftButton, true);
  SetActive(ui->rightButton, true);
  SetActive(ui->throwButton, withThrow);
  SetActive(ui->upButton, false);
  SetActive(ui->upButtonHint, false);
  SetActive(ui->ReleaseHintObj, false);
  // The button hints come back only with the stage that asks for them.
  StopBobs();
  SetActive(ui->leftButtonHintLabel, false);
  SetActive(ui->rightButtonHintLabel, false);
}

void TutorialMiniGame::StartBob(const Ref<GameObject>& label) {
  if (!label) return;
  label->SetActive(true);
  // Ends a bob still running on the label, so two tweens never pull at the same position.
  ValueTweens::Kill(label.get());
  auto& rect = ui::RectTransform::Of(*label);
  // 80 legs of one second: the bob lasts 80 seconds unless it is stopped.
  ValueTweens::MoveAnchoredY(rect, HintBobY, HintBobSeconds).SetLoops(HintBobLoops, LoopType::Yoyo);
}

// Ends the movement only; the labels stay visible until someone hides them.
void TutorialMiniGame::StopBobs() {
  if (MainUI* ui = Display())
    for (const Ref<GameObject>& label : {ui->leftButtonHintLabel, ui->rightButtonHintLabel})
      if (label) ValueTweens::Kill(label.get());
}

Routine TutorialMiniGame::TutorialStarted() {
  userWantsToGoNextStage = false;
  SetActive(tapArea, true);  // a tap before the welcome shows moves on too
  // The handle is kept so that UpdateUserStage can cancel the welcome when the tap comes within
  // its two seconds.
  welcomeCall_ = ValueTweens::DelayedCall(WelcomeDelaySeconds, [this] { ShowHint(WelcomeHint); }).SetTarget(this);
  co_await WaitForTap();
  // Time may still be stopped here. The movement stage shows its own hint straight away and
  // restarts time after that tap.
  UpdateUserStage(Stage::Movement);
}

Routine TutorialMiniGame::MovementStage() {
  ShowInput(false);
  userWantsToGoNextStage = false;
  ShowHint(MovementHint);
  co_await WaitForTap();
  HideHint();
  Time::SetTimeScale(1);
  GameplayController* gc = GameplayController::Current();
  if (gc) gc->StartGame(MovementBall, true);
  if (MainUI* ui = Display()) {
    StartBob(ui->leftButtonHintLabel);
    StartBob(ui->rightButtonHintLabel);
  }
  // Points out the ball only if it is still free after a second.
  ballLabelCall_ = ValueTweens::DelayedCall(BallLabelDelaySeconds, [this] {
                     if (ballIndicator) ballIndicator->SetLabelActive(true);
                   }).SetTarget(this);
  while (true) {
    // The controller is looked up again on each pass, since the wait spans many frames and the
    // match may change meanwhile.
    gc = GameplayController::Current();
    if (gc && gc->ballRef && gc->ballRef->Owner) break;
    co_await WaitForEndOfFrame{};
  }
  // With a catch after 0.4 s the call is still pending and would switch the label on after the
  // stage had switched it off.
  ballLabelCall_.Kill();
  if (ballIndicator) ballIndicator->SetLabelActive(false);
  StopBobs();
  co_await WaitForSeconds{MovementDoneSeconds};
  UpdateUserStage(Stage::Dunking);
}

// The arrow belongs to the match's particle controller; without a match, effects or arrow this
// does nothing.
void TutorialMiniGame::ShowHoopArrow(bool show) {
  GameplayController* gc = GameplayController::Current();
  GameplayParticleController* fx = gc ? gc->particleController.get() : nullptr;
  if (!fx || !fx->tutorialDunkingShowHoopArrow) return;
  GameObject& arrow = *fx->tutorialDunkingShowHoopArrow;
  if (show) {
    // An arrow the scene left without art gets the tutorial's, over the basket to dunk in.
    if (!arrow.GetComponent<SpriteRenderer>())
      arrow.AddComponent<SpriteRenderer>()->SetSprite(SpriteSheets::Find(TutorialSheet, "HoopArrow"));
    // Placed anew at each showing, 1.6 above the net target. With no target the arrow stays where
    // it was.
    if (gc->rightNetTarget)
      arrow.transform().SetPosition(gc->rightNetTarget->transform().position() + HoopArrowAboveRim);
  }
  arrow.SetActive(show);
}

Routine TutorialMiniGame::DunkingStage() {
  ShowInput(false);
  userWantsToGoNextStage = false;
  ShowHint(DunkingHint);
  co_await WaitForTap();
  HideHint();
  Time::SetTimeScale(1);
  ShowHoopArrow(true);
  if (MainUI* ui = Display()) {
    SetActive(ui->leftButtonHintLabel, false);
    // Only the right button is hinted at, as the arrow marks the right basket.
    StartBob(ui->rightButtonHintLabel);
  }
  while (true) {
    GameplayController* gc = GameplayController::Current();
    // Reads a running count and not a momentary flag, so a dunk between two checks is not missed.
    if (gc && gc->leftTeamGameData.dunks > 0) break;
    co_await WaitForEndOfFrame{};
  }
  ShowHoopArrow(false);
  StopBobs();
  // Leaves three seconds of play after the dunk, because the next stage clears the game.
  co_await WaitForSeconds{DunkingDoneSeconds};
  UpdateUserStage(Stage::Throwing);
}

Routine TutorialMiniGame::ThrowingStage() {
  // Fetches the motor again: the first shooting stage has just spawned a new player, and the shot
  // type below must go to that one.
  SetPlayerMotor();
  if (pm) pm->motorShotType = ShotType::TutorialPerfectShot;
  if (MainUI* ui = Display()) ui->DeactivateAllUI();
  userWantsToGoNextStage = false;
  ShowHint(ThrowingHint);
  co_await WaitForTap();
  Time::SetTimeScale(1);
  if (MainUI* ui = Display()) {
    // Only the up button is offered here, so the player can do nothing but charge a shot.
    SetActive(ui->inputPanel, true);
    SetActive(ui->upButton, true);
    SetActive(ui->throwButton, false);
    SetActive(ui->leftButton, false);
    SetActive(ui->rightButton, false);
    SetActive(ui->upButtonHint, true);
    if (ui->upButtonHint) {
      auto& hand = ui::RectTransform::Of(*ui->upButtonHint);
      auto sequence = ValueTweens::Sequence();
      // One pass moves the hand 25 to the right in a second and, if there is a label, fades it to
      // white in another. So 40 passes take 80 seconds with the label and 40 without; then the
      // hand is hidden.
      sequence.Append(
          ValueTweens::MoveAnchoredX(hand, hand.anchoredPosition().x + ThrowHintMoveX, ThrowHintStepSeconds));
      if (ui::Text* label = ui->upButtonHintLabel)
        sequence.Append(ValueTweens::To<Color>(
            label, [label] { return label->color(); }, [label](Color c) { label->SetColor(c); }, Color{1, 1, 1, 1},
            ThrowHintStepSeconds));
      sequence.SetLoops(ThrowHintLoops, LoopType::Yoyo).SetTarget(ui->upButtonHint.get());
      sequence.OnComplete([this] { HandAnimationCpmplete(); });
      throwHintSequence_ = sequence;
    }
  }
  HideHint();
  // Drops the tap that closed the hint.
  userWantsToGoNextStage = false;
  co_await NextFrame{};
  CatchBall();
  SetPlayerMotor();

  // The prompt comes once a charge reaches the middle of the good window; a charge let go
  // before that throws (or not) without it, and the next charge is watched again.
  while (true) {
    while (!pm || !pm->chargingThrow) co_await WaitForEndOfFrame{};
    // The middle of the good window: with limits of 0.6 and 0.8 s, the prompt comes at 0.7.
    const float ideal = pm->minGoodShotInSeconds + (pm->maxGoodShotInSeconds - pm->minGoodShotInSeconds) * 0.5f;
    // The second comparison matters only if the limits are reversed: with 0.6 and 0.4 the middle
    // is 0.5, yet the wait lasts until 0.6.
    while (pm && pm->chargingThrow && (pm->chargeThrowTimer < ideal || pm->chargeThrowTimer < pm->minGoodShotInSeconds))
      co_await WaitForEndOfFrame{};
    // The wait also ends when the button is let go. Only a charge still held gets the prompt;
    // otherwise the outer loop starts over.
    if (pm && pm->chargingThrow) break;
  }
  throwHintSequence_.Kill();
  // A real second now moves game time by a thousandth, which leaves the player time to read the
  // prompt and let go.
  Time::SetTimeScale(ReleasePromptTimeScale);
  if (MainUI* ui = Display(); ui && ui->ReleaseHintObj) {
    ui->ReleaseHintObj->SetActive(true);
    // Real time: at the near-freeze a scaled pulse would not move.
    releasePulse_ = ValueTweens::PunchScale(ui->ReleaseHintObj->transform(), ReleasePunch, ReleasePunchSeconds,
                                            ReleasePunchVibrato, 0)
                        .SetLoops(ReleasePulseLoops, LoopType::Yoyo)
                        .SetRealTime(true);
  }
  // Watched every frame: at the near-freeze a physics step comes only every 20 s.
  while (pm && pm->chargingThrow) co_await WaitForEndOfFrame{};
  // Play must run at full speed again before the wait below, or the ball would hardly move.
  Time::SetTimeScale(1);
  StopReleasePrompt();
  // A miss keeps this loop waiting, and the release prompt does not return for later throws.
  while (true) {
    GameplayController* gc = GameplayController::Current();
    if (gc && (gc->leftTeamScore > 2 || gc->isItADunk)) break;
    co_await WaitForEndOfFrame{};
  }
  ScheduleCompletion(AfterReleaseDoneSeconds);
}

// Also called when the tutorial ends, whether or not the prompt is up. The pulse is killed before
// the scale is reset, since it may have stopped halfway and would otherwise go on changing it.
void TutorialMiniGame::StopReleasePrompt() {
  releasePulse_.Kill();
  if (MainUI* ui = Display(); ui && ui->ReleaseHintObj) {
    ui->ReleaseHintObj->transform().SetLocalScale({1, 1, 1});
    ui->ReleaseHintObj->SetActive(false);
  }
}

// The first request fixes the delay and later ones are ignored, so calling this on every frame
// does not push the end back. ResetScoresForThrowing opens it again.
void TutorialMiniGame::ScheduleCompletion(float seconds) {
  if (completionScheduled_) return;
  completionScheduled_ = true;
  completionCall_ =
      ValueTweens::DelayedCall(seconds, [this] { UpdateUserStage(Stage::TutorialCompleted); }).SetTarget(this);
}

void TutorialMiniGame::Update() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  if (currentStage == Stage::Movement || currentStage == Stage::Dunking) {
    MainUI* ui = Display();
    // Hides both hints as soon as either button is held. Once they are hidden the test fails, so
    // this does not repeat on every frame.
    if (ui && (Shown(ui->leftButtonHintLabel) || Shown(ui->rightButtonHintLabel)) &&
        (gc->buttonLeftIsDown || gc->buttonRightIsDown)) {
      StopBobs();
      SetActive(ui->leftButtonHintLabel, false);
      SetActive(ui->rightButtonHintLabel, false);
    }
  }
  // Needed beside the routine, which may still be waiting for a full charge when a quick throw
  // scores. A basket worth 2 does not pass the test, one worth 3 does.
  if ((currentStage == Stage::Throwing || currentStage == Stage::RepeatThrowing) && gc->leftTeamScore > 2)
    ScheduleCompletion(ThreePointerDoneSeconds);
}

void TutorialMiniGame::GamePlayTutorialFnished() {
  throwHintSequence_.Kill();
  StopReleasePrompt();
  HideHint();
  ShowOverviewPanel();
  SetActive(cancelButton, false);
  // Brings back the movement buttons together with the throw button, so the user can play on.
  ShowInput(true);
}

// Can also be opened from the layout before the end, so the ticks follow the stage reached.
void TutorialMiniGame::ShowOverviewPanel() {
  HideHint();
  SetActive(tutorialOverviewPanel, true);
  if (tutorialOverviewLabel) tutorialOverviewLabel->SetText(OverviewText);
  // During Dunking only movement is ticked; during Throwing movement and dunking are. From
  // RepeatThrowing on all three are ticked and free practice is no longer offered.
  if (currentStage < Stage::RepeatThrowing) {
    SetActive(checkImgMovement, currentStage > Stage::Movement);
    SetActive(checkImgDunk, currentStage > Stage::Dunking);
    SetActive(checkImgThrow, false);
  } else {
    SetActive(checkImgMovement, true);
    SetActive(checkImgDunk, true);
    SetActive(checkImgThrow, true);
    SetActive(freePracticeButton, false);
  }
}

void TutorialMiniGame::UserChoiceForTutorial(bool finishTutorial) {
  SetActive(tutorialOverviewPanel, false);
  // On false only the panel closes and the scene stays.
  if (finishTutorial) ExitAndLoadMenuScene();
}

void TutorialMiniGame::UserChooseToFreePlay() {
  SetActive(freePracticeButton, true);
  if (MainUI* ui = Display()) ui->DeactivateAllUI();
  // The controls return a second later. The display is asked for again inside the call, as it may
  // have gone by then.
  freePlayCall_ = ValueTweens::DelayedCall(FreePlayInputDelaySeconds, [this] {
                    if (MainUI* ui = Display()) {
                      SetActive(ui->inputPanel, true);
                      SetActive(ui->throwButton, true);
                    }
                  }).SetTarget(this);
}

void TutorialMiniGame::ExitAndLoadMenuScene() {
  // A replay (the profile past its first run) leaves the new-user stage as it is.
  NewUserStageController* stages = NewUserStageController::Current();
  // Only a user still at UserInitialised moves on.
  if (stages && stages->currentUserStage == NewUserStage::UserInitialised)
    stages->UpdateUserStage(NewUserStage::TutorialCompleted);
  // Pending delayed calls hold this object, so they must be gone before the scene that owns it is
  // replaced.
  ValueTweens::KillAll();
  MotionTweens::KillAll();
  Time::SetTimeScale(1);
  MainSceneLoader::ChangeScene(MenuSceneName);
}

void TutorialMiniGame::HandAnimationCpmplete() {
  if (MainUI* ui = Display()) SetActive(ui->upButtonHint, false);
}

void TutorialMiniGame::DisableThrowHintLabel() {
  // The repeat stage is left out: there the hand stays until its own sequence or the stage hides
  // it.
  if (currentStage == Stage::Throwing) HandAnimationCpmplete();
}

}  // namespace slamvik
