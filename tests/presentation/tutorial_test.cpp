// The gameplay tutorial in fixed frames: its stages in order, the hints that freeze the game
// until a tap, the release prompt, the overview, and the faults it must not have (a late
// welcome freezing play, the dunking stage's score finishing the shooting stage, the end
// coming twice, a release seen only at the next physics step).

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/match/mini_game.h"
#include "src/match/ui_player_controller.h"
#include "src/presentation/ball_indicator.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/tutorial_mini_game.h"
#include "src/profile/new_user_stage_controller.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

using Stage = TutorialMiniGame::GameplayTutorialStage;

// PlayTutorial has to run first, since it sets the two pointers that the other helpers use. The
// To... helpers build on each other: ToThrowingPlay goes through ToDunkingPlay, which goes through
// ToMovementPlay. A failed ASSERT in a helper returns from that helper alone, and the test carries
// on with its next line.
class Tutorial : public MatchTest {
 protected:
  // The mini game's record and its layout are put into GameSettings before LoadMatch, so they are
  // in place when the match starts up.
  void PlayTutorial() {
    auto mini = std::make_shared<MiniGame>();
    mini->Shortcode = "Tutorial";
    mini->LevelShortcode = "Harbourside";
    GameSettings::Current()->SetDataAsset(GameSettings::MiniGameKey, mini);
    GameSettings::Current()->SetSceneObject(GameSettings::MiniGamePrefabKey,
                                            ui::UiLayout::Load(TutorialMiniGame::LayoutPath));
    LoadMatch(3);
    // The single equals sign in the condition is meant: each pass stores the cast's result and
    // tests it. The cast gives null while there is no controller or one of another type, so the
    // wait goes on for up to 5 s.
    ASSERT_TRUE(
        StepUntil([&] { return (tutorial = dynamic_cast<TutorialMiniGame*>(MiniGameController::Current())); }, 5));
    ui = gc->mainUI;
    ASSERT_NE(ui, nullptr);
  }
  // The tap goes straight to the handler, so the check on the tap area stands in for the screen's
  // own test of whether a tap could land. The one frame afterwards lets the tutorial act on it.
  void Tap() {
    ASSERT_TRUE(tutorial->tapArea->activeSelf()) << "nothing waits for a tap";
    tutorial->OnScreenClick();
    Step(1, Frame);
  }
  bool HintShown() const { return tutorial->hintBox->activeSelf(); }
  std::string Hint() const { return tutorial->hintLabel->text(); }
  // Past the welcome, through the movement hint, with play running.
  void ToMovementPlay() {
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }, 5));
    // This tap dismisses the welcome and brings the movement hint, which freezes the game again;
    // the second tap starts play.
    Tap();
    ASSERT_EQ(tutorial->currentStage, Stage::Movement);
    Tap();
    ASSERT_EQ(Time::timeScale(), 1);
  }
  void ToDunkingPlay() {
    ToMovementPlay();
    // The catch is reported by hand, so the stage does not depend on where the ball and the player
    // happen to be.
    tutorial->CatchBall();
    ASSERT_TRUE(StepUntil([&] { return tutorial->currentStage == Stage::Dunking; }, 5));
    Tap();
  }
  // The shooting stage's hint tapped away and the ball in the player's hands.
  void ToThrowingPlay() {
    ToDunkingPlay();
    // The dunk as the match counts it: 2 points, the dunk flag, the left side's dunk count.
    gc->leftTeamScore = 2;
    // The score and the flag are set before AddDunk, and they also give the shooting stage
    // something to clear, which the release prompt test checks.
    gc->isItADunk = true;
    gc->AddDunk(true);
    ASSERT_TRUE(StepUntil([&] { return tutorial->currentStage == Stage::Throwing; }, 5));
    Tap();
    // The player may not be set yet when the stage starts, so the condition tests the pointer
    // before it asks about the ball.
    ASSERT_TRUE(StepUntil([&] { return tutorial->pm && tutorial->pm->hasBall; }, 5));
  }
  // The middle of the good-shot window, the moment from which the prompt is expected. A window
  // from 0.6 to 0.8 s would give 0.6 + 0.2 * 0.5 = 0.7 s.
  float IdealRelease() const {
    return tutorial->pm->minGoodShotInSeconds +
           (tutorial->pm->maxGoodShotInSeconds - tutorial->pm->minGoodShotInSeconds) * 0.5f;
  }

  TutorialMiniGame* tutorial = nullptr;
  MainUI* ui = nullptr;
};

TEST_F(Tutorial, TheLayoutGivesEveryPartAndTheHintsFreezeTheGameUntilATap) {
  PlayTutorial();
  // Layout errors are checked first, because a part that failed to load would otherwise show up
  // below as a bare null pointer.
  EXPECT_TRUE(ui::UiLayout::lastErrors().empty()) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  for (GameObject* part :
       {tutorial->hintBox.get(), tutorial->tutorialOverviewPanel.get(), tutorial->checkImgMovement.get(),
        tutorial->checkImgDunk.get(), tutorial->checkImgThrow.get(), tutorial->freePracticeButton.get(),
        tutorial->cancelButton.get(), tutorial->tapArea.get(), ui->upButton.get(), ui->upButtonHint.get(),
        ui->leftButtonHintLabel.get(), ui->rightButtonHintLabel.get(), ui->ReleaseHintObj.get()})
    EXPECT_NE(part, nullptr);
  EXPECT_NE(ui->upButtonHintLabel, nullptr);
  EXPECT_NE(tutorial->ballIndicator, nullptr);

  ASSERT_TRUE(StepUntil([&] { return HintShown(); }, 5));
  EXPECT_EQ(Hint(), "Welcome to Slamvik 2. Let's learn how to play!  ");
  EXPECT_EQ(Time::timeScale(), 0);
  Tap();
  EXPECT_EQ(tutorial->currentStage, Stage::Movement);
  EXPECT_EQ(tutorial->stageLabel->text(), "Movement");
  EXPECT_EQ(tutorial->stageIndexLabel->text(), "Stage 1 of 3");
  EXPECT_EQ(Hint(), "Use the Left and Right buttons to move your player. Try and catch the Ball!");
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(ui->inputPanel->activeSelf());
  EXPECT_FALSE(ui->throwButton->activeSelf());
  // These 30 frames run at time scale 0: the frames go by, but neither game time nor the stage may
  // move.
  Step(30, Frame);
  EXPECT_EQ(tutorial->currentStage, Stage::Movement) << "frozen until the tap";
  Tap();
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_NE(gc->ballRef, nullptr) << "the kick-off ball";
  EXPECT_TRUE(ui->leftButtonHintLabel->activeSelf());
  EXPECT_TRUE(ui->rightButtonHintLabel->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return tutorial->ballIndicator->label->activeSelf(); }, 2)) << "the ball's label";
}

// A tap before the welcome shows moves on; the welcome must not fire later in play.
TEST_F(Tutorial, ATapBeforeTheWelcomeMovesOnAndTheWelcomeNeverFreezesPlay) {
  PlayTutorial();
  ASSERT_TRUE(StepUntil([&] { return tutorial->tapArea->activeSelf(); }, 5));
  // Without this check the tap could land on the welcome itself, and the test would pass without
  // trying the early tap.
  ASSERT_FALSE(HintShown());
  Tap();
  ASSERT_EQ(tutorial->currentStage, Stage::Movement);
  Tap();
  ASSERT_EQ(Time::timeScale(), 1);
  // Three seconds of frames give a late welcome time to appear. The cast drops any part of a
  // frame; at 1/60 s this is about 180 steps.
  Step(static_cast<int>(3 / Frame), Frame);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(HintShown());
}

TEST_F(Tutorial, HoldingAMovementButtonHidesBothHints) {
  PlayTutorial();
  ToMovementPlay();
  ASSERT_TRUE(ui->leftButtonHintLabel->activeSelf());
  // The flag is set directly in place of a button press. Holding right alone must hide the left
  // hint too.
  gc->buttonRightIsDown = true;
  Step(1, Frame);
  EXPECT_FALSE(ui->leftButtonHintLabel->activeSelf());
  EXPECT_FALSE(ui->rightButtonHintLabel->activeSelf());
}

TEST_F(Tutorial, TheCatchLeadsToDunkingWithTheHoopArrowAndTheDunkToShooting) {
  PlayTutorial();
  ToDunkingPlay();
  EXPECT_EQ(tutorial->stageLabel->text(), "Dunking");
  EXPECT_EQ(tutorial->stageIndexLabel->text(), "Stage 2 of 3");
  EXPECT_FALSE(tutorial->ballIndicator->label->activeSelf()) << "the ball's label goes with the catch";
  EXPECT_TRUE(gc->particleController->tutorialDunkingShowHoopArrow->activeSelf());
  EXPECT_FALSE(ui->leftButtonHintLabel->activeSelf());
  EXPECT_TRUE(ui->rightButtonHintLabel->activeSelf());
  gc->AddDunk(true);
  Step(1, Frame);
  EXPECT_FALSE(gc->particleController->tutorialDunkingShowHoopArrow->activeSelf());
  // Together with the frame above this comes to about 2.9 s after the dunk, just short of the 3 s
  // delay. The wait that follows allows 0.5 s more, so the change must fall between roughly 2.9
  // and 3.4 s.
  Step(static_cast<int>(2.9f / Frame), Frame);
  EXPECT_EQ(tutorial->currentStage, Stage::Dunking) << "3 s after the dunk";
  ASSERT_TRUE(StepUntil([&] { return tutorial->currentStage == Stage::Throwing; }, 0.5f));
  EXPECT_EQ(tutorial->stageLabel->text(), "Shooting");
  EXPECT_EQ(Hint(), "Use the shoot button to score a bucket... ");
}

// The dunking stage's dunk and points are gone; the charge brings the near-freeze with a
// pulse that moves in real time, and the release, seen the same frame, lifts it.
TEST_F(Tutorial, TheReleasePromptFreezesNearlyPulsesInRealTimeAndEndsTheFrameOfTheRelease) {
  PlayTutorial();
  ToThrowingPlay();
  // ToThrowingPlay set the left score to 2 and raised the dunk flag, so these zeros show that the
  // new stage cleared them. Left in place, those points could count towards the shooting stage.
  EXPECT_EQ(gc->leftTeamScore, 0);
  EXPECT_EQ(gc->rightTeamScore, 0);
  EXPECT_FALSE(gc->isItADunk);
  EXPECT_TRUE(ui->upButton->activeSelf());
  EXPECT_TRUE(ui->upButtonHint->activeSelf());
  EXPECT_FALSE(ui->leftButton->activeSelf());
  EXPECT_EQ(tutorial->pm->motorShotType, ShotType::TutorialPerfectShot);

  // Pressing without releasing lets the charge run on until it reaches the middle of the window,
  // where the prompt slows the game.
  UIPlayerController::Current()->ThrowDown();
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() < 0.01f; }, 3)) << "no prompt";
  EXPECT_GE(tutorial->pm->chargeThrowTimer, IdealRelease());
  EXPECT_FLOAT_EQ(Time::timeScale(), TutorialMiniGame::ReleasePromptTimeScale);
  ASSERT_TRUE(ui->ReleaseHintObj->activeSelf());
  bool pulsed = false;
  // Ten frames at a time scale below 0.01 add up to less than a tenth of a frame of game time. A
  // pulse driven by game time would hardly have moved, so growth past 1.01 shows that it runs on
  // real time.
  for (int i = 0; i < 10 && !pulsed; ++i) {
    Step(1, Frame);
    pulsed = ui->ReleaseHintObj->transform().localScale().x > 1.01f;
  }
  EXPECT_TRUE(pulsed) << "the pulse must play at the near-freeze";
  UIPlayerController::Current()->ThrowUp();
  // A single frame is allowed on purpose. At the near-freeze the next physics step can be many
  // frames away, so a release that waited for one would fail here.
  Step(1, Frame);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(ui->ReleaseHintObj->activeSelf());
}

TEST_F(Tutorial, AReleaseBeforeTheMiddleOfTheWindowGetsNoPrompt) {
  PlayTutorial();
  ToThrowingPlay();
  UIPlayerController::Current()->ThrowDown();
  // The release has to come inside the good window but before its middle. The assertion below
  // guards that: it holds as long as the window is wider than 0.04 s.
  const float early = tutorial->pm->minGoodShotInSeconds + 0.02f;
  ASSERT_LT(early, IdealRelease());
  ASSERT_TRUE(StepUntil([&] { return tutorial->pm->chargeThrowTimer >= early; }, 2));
  UIPlayerController::Current()->ThrowUp();
  // A full second passes, so a prompt that was still pending after the release would have had time
  // to show.
  Step(static_cast<int>(1 / Frame), Frame);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(ui->ReleaseHintObj->activeSelf());
  EXPECT_EQ(tutorial->currentStage, Stage::Throwing);
}

// A two-point basket leaves the stage waiting; a three-pointer completes it 1.5 s later, and
// the 4 s way after the release does not bring the end a second time.
TEST_F(Tutorial, ThePointsDecideTheEndWhichComesOnce) {
  PlayTutorial();
  ToThrowingPlay();
  UIPlayerController::Current()->ThrowDown();
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() < 0.01f; }, 3));
  UIPlayerController::Current()->ThrowUp();
  Step(1, Frame);
  // The ball is parked before the scores are written by hand, so that the thrown ball does not add
  // points of its own.
  ParkBall();
  gc->leftTeamScore = 2;
  // Five seconds outlast the 4 s way after the release, so this also shows that the way does not
  // end the stage for a two-point throw.
  Step(static_cast<int>(5 / Frame), Frame);
  EXPECT_EQ(tutorial->currentStage, Stage::Throwing) << "a 2-point throw leaves the stage waiting";
  // Going from 2 to 5 is a rise of three, the three-pointer that completes the stage. The checks
  // at 1.4 s and within 0.3 s more bracket the 1.5 s delay.
  gc->leftTeamScore = 5;
  Step(static_cast<int>(1.4f / Frame), Frame);
  EXPECT_EQ(tutorial->currentStage, Stage::Throwing);
  ASSERT_TRUE(StepUntil([&] { return tutorial->currentStage == Stage::TutorialCompleted; }, 0.3f));
  EXPECT_TRUE(tutorial->tutorialOverviewPanel->activeSelf());
  // The choice closes the panel. The 5 s that follow are longer than the 4 s way, so a second end
  // would have opened it again by the check.
  tutorial->UserChoiceForTutorial(false);
  Step(static_cast<int>(5 / Frame), Frame);
  EXPECT_FALSE(tutorial->tutorialOverviewPanel->activeSelf()) << "the end came twice";
  EXPECT_TRUE(ui->throwButton->activeSelf()) << "free play behind the panel";
}

// Each case sets the stage by hand and opens the panel. A stage is ticked once the current one
// lies beyond it: in Dunking that is movement alone, in TutorialCompleted all three.
TEST_F(Tutorial, TheOverviewMarksThePassedStages) {
  struct Case {
    Stage stage;
    bool movement, dunk, thrown, button;
  };
  for (const Case& c :
       {Case{Stage::Dunking, true, false, false, true}, Case{Stage::Movement, false, false, false, true},
        Case{Stage::TutorialCompleted, true, true, true, false}}) {
    PlayTutorial();
    // The button is switched on beforehand, so finding it off in the completed case proves that
    // ShowOverviewPanel turned it off.
    tutorial->freePracticeButton->SetActive(true);
    tutorial->currentStage = c.stage;
    tutorial->ShowOverviewPanel();
    EXPECT_TRUE(tutorial->tutorialOverviewPanel->activeSelf());
    EXPECT_EQ(tutorial->checkImgMovement->activeSelf(), c.movement) << static_cast<int>(c.stage);
    EXPECT_EQ(tutorial->checkImgDunk->activeSelf(), c.dunk) << static_cast<int>(c.stage);
    EXPECT_EQ(tutorial->checkImgThrow->activeSelf(), c.thrown) << static_cast<int>(c.stage);
    EXPECT_EQ(tutorial->freePracticeButton->activeSelf(), c.button) << static_cast<int>(c.stage);
    // Going back to the menu ends this round's match, so the next case starts its tutorial from
    // outside it.
    SceneManager::LoadScene(MenuSceneName);
    Step(1, Frame);
  }
}

// Leaving moves a first run on to TutorialCompleted and leaves a replay's stage alone; a
// leave while a hint froze the game unfreezes it.
class TutorialLeaving : public Tutorial {
 protected:
  // Returns the user's stage as it stands right after leaving. The time scale is set to 0 first to
  // stand for a hint that froze the game, and the exit must bring it back to 1 at once, before the
  // menu has loaded.
  NewUserStage LeaveFrom(NewUserStage before) {
    PlayTutorial();
    auto* stages = NewUserStageController::Current();
    // The match may run without this controller, so one is made if there is none to hold the
    // stage.
    if (!stages) stages = GameObject::Create("NewUserStageController")->AddComponent<NewUserStageController>();
    stages->currentUserStage = before;
    Time::SetTimeScale(0);
    tutorial->ExitingGamePlayTutorial();
    EXPECT_EQ(Time::timeScale(), 1);
    NewUserStage after = stages->currentUserStage;  // the menu's first run moves it on once loaded
    EXPECT_TRUE(StepUntil([&] { return SceneManager::GetActiveScene()->name() == MenuSceneName; }, 5));
    return after;
  }
};

TEST_F(TutorialLeaving, AFirstRunIsMovedOnToTutorialCompleted) {
  EXPECT_EQ(LeaveFrom(NewUserStage::UserInitialised), NewUserStage::TutorialCompleted);
}

TEST_F(TutorialLeaving, AReplayKeepsItsStage) {
  EXPECT_EQ(LeaveFrom(NewUserStage::TeamMenuTutorialComplete), NewUserStage::TeamMenuTutorialComplete);
}

}  // namespace
}  // namespace slamvik::testing
