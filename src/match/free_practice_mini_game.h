#pragma once
// Free practice: the user's player moves and shoots freely; after each basket (or a tap on
// the court) the court is set up again and the score line counts up. The user leaves to the
// menu when done; leaving during onboarding counts the tutorial as completed.

#include <string>
#include <tuple>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/match/mini_game_controller.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class FreePracticeMiniGame final : public MiniGameController {
 public:
  enum class FreePracticeStage { PracticeStarted, UserScored, PracticeFinished };

  static constexpr const char* Title = "Free Practice Mode";
  static constexpr const char* ScorePrefix = "Score : ";
  static constexpr float StartMoveDelay = 2, ScoredMoveDelay = 1, NextStageDelay = 3;  // real seconds
  static constexpr Vector2 BallSpawn{1.5f, 3};

  static constexpr auto JsonFields() {
    using F = FreePracticeMiniGame;
    return std::tuple{JsonField{"aspectRatioSplit", &F::aspectRatioSplit}, JsonField{"wideFov", &F::wideFov},
                      JsonField{"tallFov", &F::tallFov},
                      JsonField{"setAspectRationOnStart", &F::setAspectRationOnStart}};
  }
  static auto LayoutRefs() {
    using F = FreePracticeMiniGame;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"stageLabel", &F::stageLabel}, LayoutRef{"stageIndexLabel", &F::stageIndexLabel},
                      LayoutRef{"tutorialOverviewPanel", &F::tutorialOverviewPanel},
                      LayoutRef{"cancelButton", &F::cancelButton}, LayoutRef{"canvasScaler", &F::canvasScaler}};
  }
  static auto LayoutCalls() {
    using F = FreePracticeMiniGame;
    using ui::LayoutCall;
    return std::tuple{LayoutCall{"OnScreenClick", &F::OnScreenClick},
                      LayoutCall{"DoUserWantToExitFreePlay", &F::DoUserWantToExitFreePlay},
                      LayoutCall{"ExitingGameFreePractice", &F::ExitingGameFreePractice},
                      LayoutCall{"ExitAndLoadMenuScene", &F::ExitAndLoadMenuScene},
                      LayoutCall{"NextStage", &F::NextStage},
                      LayoutCall{"StartTutorial", &F::StartTutorial}};
  }

  // Each score line shown, for the headless report.
  static inline Event<int> ScoreShown;

  void Start() override;
  // A basket of the user's side since the stage began moves the practice on.
  void FixedUpdate() override;

  void UpdateUserStage(FreePracticeStage stage);
  void NextStage();
  void UserStageForceUpdate(FreePracticeStage stage) { UpdateUserStage(stage); }
  void StartTutorial();
  void OnScreenClick() { userWantsToGoNextStage = true; }
  void DoUserWantToExitFreePlay(bool finishPractice);
  void ExitingGameFreePractice() { ExitAndLoadMenuScene(); }
  void ExitAndLoadMenuScene();

  FreePracticeStage currentStage = FreePracticeStage::PracticeStarted;
  Ref<ui::Text> stageLabel, stageIndexLabel;
  Ref<GameObject> tutorialOverviewPanel, cancelButton;
  bool userWantsToGoNextStage = false;
  int tempScore = 0;

 private:
  void SetUpCourt();
  void ShowScoreLine(int score);
  Routine BeginAtEndOfFrame();
  Routine StartRoutineOfStage(int generation);
  Routine ScoredRoutine(int generation);
  Routine WaitToMoveOn(int generation);
  static int UserScore();

  // Each stage's routine runs while its stage is the latest one: a newer stage (a button, or
  // the routine's own move on) leaves the older routine to end at its next look.
  int stageGeneration_ = 0;
};

}  // namespace slamvik
