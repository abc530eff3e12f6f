// Free practice in fixed frames on its authored template: the court set up again after each
// basket or tap, the score line, the wait that counts a basket once, and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/match/free_practice_mini_game.h"
#include "src/match/mini_game.h"
#include "src/profile/new_user_stage_controller.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

using Stage = FreePracticeMiniGame::FreePracticeStage;

// Most waits in these tests count from Play(), which leaves the practice in its opening stage with
// the user not yet asked for anything. Baskets are imitated by raising the match's left score, so
// no ball has to fly.
class FreePracticeTest : public MatchTest {
 protected:
  // The mini-game, its template and the score subscription are all in place before LoadMatch(3),
  // because the match set-up runs while frames are stepped below and a score shown early would
  // otherwise be missed.
  void Play() {
    auto mini = std::make_shared<MiniGame>();
    mini->Shortcode = "FreePractice";
    GameSettings::Current()->SetDataAsset(GameSettings::MiniGameKey, mini);
    auto prefab = ui::UiLayout::Load("UI/MiniGames/FreePractice");
    ASSERT_TRUE(prefab) << (ui::UiLayout::lastErrors().empty() ? "" : ui::UiLayout::lastErrors().front());
    GameSettings::Current()->SetSceneObject(GameSettings::MiniGamePrefabKey, prefab);
    scores = FreePracticeMiniGame::ScoreShown.Subscribe([this](int s) { shown.push_back(s); });
    LoadMatch(3);
    ASSERT_TRUE(StepToState(GameState::Playing));
    // Current() hands out the base type. The cast gives null if another controller was started,
    // and the assertion after it reports that.
    practice = dynamic_cast<FreePracticeMiniGame*>(MiniGameController::Current());
    ASSERT_TRUE(practice);
    Step(2, Frame);
  }
  std::string ScoreLine() const { return practice->stageIndexLabel->text(); }
  // A basket of the user's side, as the match counts it.
  void Basket(int points) { gc->leftTeamScore += points; }
  // Tests compare this pointer before and after a wait: a different object means the court was set
  // up again.
  GameObject* Ball() const { return gc->ballRef ? &gc->ballRef->gameObject() : nullptr; }

  FreePracticeMiniGame* practice = nullptr;
  // Each value published through ScoreShown, in order, including repeats.
  std::vector<int> shown;
  // Declared after shown, so it is destroyed before the vector its callback appends to.
  ScopedConnection scores;
};

TEST_F(FreePracticeTest, ItStartsWithTheTitleAndThePlayerFreeToMoveTwoSecondsLater) {
  Play();
  EXPECT_EQ(practice->currentStage, Stage::PracticeStarted);
  EXPECT_EQ(practice->stageLabel->text(), "Free Practice Mode");
  EXPECT_EQ(ScoreLine(), "");
  ASSERT_TRUE(practice->pm);
  ASSERT_TRUE(Ball());
  EXPECT_NEAR(Ball()->transform().position().x, 1.5f, 0.3f);
  StepSeconds(2.1f);
  EXPECT_TRUE(practice->pm->canMove);
  EXPECT_EQ(gc->shotType, ShotType::MiniGameShot);
  EXPECT_TRUE(gc->mainUI->inputPanel->activeInHierarchy());
}

TEST_F(FreePracticeTest, ABasketShowsTheScoreAndSetsTheCourtUpAgainThreeSecondsLater) {
  Play();
  StepSeconds(2.1f);
  GameObject* firstBall = Ball();
  Basket(2);
  Step(3, Frame);
  EXPECT_EQ(ScoreLine(), "Score : 2");
  // With the three frames above this makes about 2.85 s since the basket, just short of the 3 s;
  // the next 0.4 s passes it.
  StepSeconds(2.8f);
  EXPECT_EQ(Ball(), firstBall) << "not before the 3 s";
  StepSeconds(0.4f);
  EXPECT_EQ(practice->currentStage, Stage::UserScored);
  EXPECT_NE(Ball(), firstBall) << "a new ball on a court set up again";
  EXPECT_EQ(practice->tempScore, 2);
  ASSERT_FALSE(shown.empty());
  // Repeats of 2 are accepted, any other value is not. The check for an empty list comes first
  // because a count of 0 would equal a size of 0.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 2), static_cast<long>(shown.size())) << "only the one score";
}

// The next stage clears the flag as it starts and the score is taken after it: a basket in the
// wait moves the practice on once, not twice.
TEST_F(FreePracticeTest, ABasketDuringTheWaitAfterAnotherMovesTheStageOnOnce) {
  // The second basket falls 1 s into the first one's 3 s wait, and the check comes at 3.2 s. The
  // score is then 2 + 3 = 5, so it was read at the end of the wait and not at the first basket.
  Play();
  StepSeconds(2.1f);
  Basket(2);
  StepSeconds(1.0f);
  Basket(3);
  StepSeconds(2.2f);
  ASSERT_EQ(practice->currentStage, Stage::UserScored);
  EXPECT_EQ(practice->tempScore, 5);
  EXPECT_EQ(ScoreLine(), "Score : 5");
  GameObject* ball = Ball();
  // A wait of its own for the second basket would end 4 s after the first one. Stepping on to 7.2
  // s leaves ample room for it to show up as a new ball.
  StepSeconds(4.0f);
  EXPECT_EQ(Ball(), ball) << "no second set-up";
  EXPECT_FALSE(practice->userWantsToGoNextStage);
}

TEST_F(FreePracticeTest, ATapWithoutABasketSetsTheCourtUpAgainAndKeepsTheOldScore) {
  Play();
  StepSeconds(2.1f);
  Basket(2);
  StepSeconds(3.5f);
  GameObject* ball = Ball();
  practice->OnScreenClick();  // heard once the scored stage's second has passed, then 3 s
  // The scored stage is about 0.5 s old at the tap, so the tap is heard about 0.5 s later and the
  // court is set up 3 s after that, 3.5 s in all.
  StepSeconds(4.0f);
  EXPECT_NE(Ball(), ball);
  EXPECT_EQ(ScoreLine(), "Score : 2");
}

TEST_F(FreePracticeTest, LeavingDuringOnboardingCountsTheTutorialAsCompletedAndOnlyThen) {
  struct Case {
    NewUserStage before, after;
  } cases[] = {{NewUserStage::UserInitialised, NewUserStage::TutorialCompleted},
               {NewUserStage::NewUserCompleted, NewUserStage::NewUserCompleted},
               {NewUserStage::NewUserCreated, NewUserStage::NewUserCreated}};
  Play();
  // No frame is stepped inside the loop, so all three exits are made on the same practice object
  // before the wait for the menu.
  for (const Case& c : cases) {
    NewUserStageController* stages = NewUserStageController::Current();
    if (!stages) stages = GameObject::Create("NewUserStages")->AddComponent<NewUserStageController>();
    stages->currentUserStage = c.before;
    practice->ExitingGameFreePractice();
    EXPECT_EQ(stages->currentUserStage, c.after) << static_cast<int>(c.before);
  }
  // The result is not checked here: the assertions below decide, and they print the name of the
  // scene that is active instead.
  StepUntil([] { return SceneManager::GetActiveScene() && SceneManager::GetActiveScene()->name() == "Menu"; }, 3);
  ASSERT_TRUE(SceneManager::GetActiveScene());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(FreePracticeTest, FinishingSwitchesTheCancelButtonOffAndNothingFollows) {
  Play();
  StepSeconds(2.1f);
  // Called directly, the stages advance without a basket or a wait: started, scored, finished.
  practice->NextStage();
  EXPECT_EQ(practice->currentStage, Stage::UserScored);
  practice->NextStage();
  EXPECT_EQ(practice->currentStage, Stage::PracticeFinished);
  EXPECT_FALSE(practice->cancelButton->activeInHierarchy());
  EXPECT_TRUE(gc->mainUI->inputPanel->activeInHierarchy());
  GameObject* ball = Ball();
  // In the scored stage a tap brings a new ball within 4 s; here the same tap and wait must leave
  // both stage and ball alone.
  practice->OnScreenClick();
  StepSeconds(4.0f);
  EXPECT_EQ(practice->currentStage, Stage::PracticeFinished);
  EXPECT_EQ(Ball(), ball);
}

}  // namespace
}  // namespace slamvik::testing
