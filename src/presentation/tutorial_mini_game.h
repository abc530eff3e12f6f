#pragma once
// The gameplay tutorial, a mini-game a new user plays once: moving and catching the ball,
// dunking, and shooting, each stage introduced by a hint that freezes the game until a tap,
// then an overview from which the user leaves to the menu or plays on. Built from the layout
// "UI/MiniGames/Tutorial"; it drives the match display's panels and hint objects.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/layout_types.h"
#include "src/match/mini_game_controller.h"
#include "src/presentation/gameplay_focus.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class BallIndicator;
class MainUI;

class TutorialMiniGame final : public MiniGameController {
 public:
  enum class GameplayTutorialStage {
    TutorialStarted = 0,
    Movement = 1,
    Dunking = 2,
    Throwing = 4,
    RepeatThrowing = 5,
    TutorialCompleted = 6,
  };
  static const char* StageName(GameplayTutorialStage stage);

  static constexpr const char* LayoutPath = "UI/MiniGames/Tutorial";
  static constexpr float WelcomeDelaySeconds = 2, BallLabelDelaySeconds = 1, MovementDoneSeconds = 0.3f,
                         DunkingDoneSeconds = 3, AfterReleaseDoneSeconds = 4, ThreePointerDoneSeconds = 1.5f,
                         FreePlayInputDelaySeconds = 1;
  // Near-freeze while the release is asked for; the release ring pulses in real time.
  static constexpr float ReleasePromptTimeScale = 0.001f;
  static constexpr float HintBobY = 100, HintBobSeconds = 1;
  static constexpr int HintBobLoops = 80;

  void Start() override;
  void OnDestroy() override;
  // The per-frame checks: the movement hints give way to a held button, and a three-pointer
  // in the shooting stage completes the tutorial.
  void Update() override;

  void GameplayController_PlayerPoolUpdated() override;

  void StartTutorial();
  void UpdateUserStage(GameplayTutorialStage stage);
  void NextStage();
  void UserStageForceUpdate(GameplayTutorialStage stage) { UpdateUserStage(stage); }
  void OnScreenClick() { userWantsToGoNextStage = true; }

  void ShowOverviewPanel();
  void UserChoiceForTutorial(bool finishTutorial);
  void ExitingGamePlayTutorial() { ExitAndLoadMenuScene(); }
  void UserWantsToPlayTutorialMore() {}
  void UserChooseToFreePlay();
  void ExitAndLoadMenuScene();
  void HandAnimationCpmplete();
  void DisableThrowHintLabel();
  void CancelButton_Clicked() {}

  GameplayTutorialStage currentStage = GameplayTutorialStage::TutorialStarted;
  std::vector<GameplayFocus> gameplaySequence;  // authored; nothing reads it
  Ref<ui::Text> stageLabel, stageIndexLabel, hintLabel;
  Ref<GameObject> hintBox;
  Ref<GameObject> tutorialOverviewPanel;
  Ref<ui::Text> tutorialOverviewLabel;
  Ref<GameObject> checkImgMovement, checkImgDunk, checkImgThrow;
  Ref<GameObject> freePracticeButton, cancelButton;
  bool userWantsToGoNextStage = false;
  // The full-screen area whose tap dismisses a hint; it takes touches only while one waits.
  Ref<GameObject> tapArea;
  Ref<BallIndicator> ballIndicator;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"stageLabel", &TutorialMiniGame::stageLabel},
                      ui::LayoutRef{"stageIndexLabel", &TutorialMiniGame::stageIndexLabel},
                      ui::LayoutRef{"hintLabel", &TutorialMiniGame::hintLabel},
                      ui::LayoutRef{"hintBox", &TutorialMiniGame::hintBox},
                      ui::LayoutRef{"tutorialOverviewPanel", &TutorialMiniGame::tutorialOverviewPanel},
                      ui::LayoutRef{"tutorialOverviewLabel", &TutorialMiniGame::tutorialOverviewLabel},
                      ui::LayoutRef{"checkImgMovement", &TutorialMiniGame::checkImgMovement},
                      ui::LayoutRef{"checkImgDunk", &TutorialMiniGame::checkImgDunk},
                      ui::LayoutRef{"checkImgThrow", &TutorialMiniGame::checkImgThrow},
                      ui::LayoutRef{"freePracticeButton", &TutorialMiniGame::freePracticeButton},
                      ui::LayoutRef{"cancelButton", &TutorialMiniGame::cancelButton},
                      ui::LayoutRef{"tapArea", &TutorialMiniGame::tapArea},
                      ui::LayoutRef{"ballIndicator", &TutorialMiniGame::ballIndicator}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"OnScreenClick", &TutorialMiniGame::OnScreenClick},
                      ui::LayoutCall{"UserChoiceForTutorial", &TutorialMiniGame::UserChoiceForTutorial},
                      ui::LayoutCall{"UserChooseToFreePlay", &TutorialMiniGame::UserChooseToFreePlay},
                      ui::LayoutCall{"ShowOverviewPanel", &TutorialMiniGame::ShowOverviewPanel},
                      ui::LayoutCall{"ExitingGamePlayTutorial", &TutorialMiniGame::ExitingGamePlayTutorial},
                      ui::LayoutCall{"CancelButton_Clicked", &TutorialMiniGame::CancelButton_Clicked}};
  }

 private:
  Routine DelayStartTutorial();
  Routine TutorialStarted();
  Routine MovementStage();
  Routine DunkingStage();
  Routine ThrowingStage();
  Routine WaitForTap();
  void GamePlayTutorialFnished();

  // A hint in the bubble, the game frozen, the tap area listening.
  void ShowHint(const std::string& text);
  void HideHint();
  // The display's panels hidden, the input panel shown with or without the throw control.
  void ShowInput(bool withThrow);
  void StartBob(const Ref<GameObject>& label);
  void StopBobs();
  void ScheduleCompletion(float seconds);
  void StopReleasePrompt();
  void ResetScoresForThrowing();
  void ShowHoopArrow(bool show);
  void SetStageLabels(const char* stage, const char* index);
  MainUI* Display() const;

  RoutineHandle stageRoutine_;
  TweenHandle welcomeCall_, ballLabelCall_, completionCall_, freePlayCall_;
  TweenHandle throwHintSequence_, releasePulse_;
  bool completionScheduled_ = false;
};

}  // namespace slamvik
