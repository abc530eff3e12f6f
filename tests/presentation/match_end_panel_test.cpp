// The end of a match in fixed frames: the banner's three seconds, the end panel filled and the
// result recorded once, and the hand-over to the post-match or series scene.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/rematch_controller.h"
#include "src/presentation/game_end_panel_ui.h"
#include "src/profile/team_view_drawing.h"
#include "src/profile/user_profile.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/ui/world_view_image.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Plays a match to its buzzer and checks what follows: the banner, the end panel, the recording of
// the result and the change of scene. Decide leaves the match in Ended; from there tests either
// step frames past the banner's three seconds or call ActivateGameEndUI directly when the timing
// does not matter. Scene changes are counted through a subscription, so a test can tell one
// request from several. SetTeamViewFaces is a hook shared by the whole program, so the fixture
// saves it and puts it back in TearDown.
class MatchEndPanel : public MatchTest {
 protected:
  void TearDown() override {
    // Runs for tests that never call RecordFaces too; savedFaces_ starts as the hook in force when
    // the fixture was made, so for them this changes nothing.
    SetTeamViewFaces = savedFaces_;
    MatchTest::TearDown();
  }

  // A league (or other) match decided `left` to `right` when the clock runs out.
  void Decide(int left, int right) {
    // The scores must differ, as equal ones lead to sudden death and the match would not reach
    // Ended.
    KickOff();
    gc->leftTeamScore = left;
    gc->rightTeamScore = right;
    BallLands();
    RunClockOut();
    // A failed ASSERT returns only from this helper; the calling test carries on.
    ASSERT_EQ(gc->gameState, GameState::Ended);
  }
  MainUI* ui() const { return gc->mainUI; }
  GameEndPanelUI* panel() const { return ui()->gameEndPanel->GetComponent<GameEndPanelUI>(); }
  // Counts the changes asked of the transition overlay, each with the scene it is for.
  void CountSceneChanges() {
    // Starts again from zero, because a test that loops over several matches calls this once per
    // match on the same fixture.
    sceneChanges = 0;
    changes_ = MainSceneLoader::BeforeSceneChange.Subscribe([this] { ++sceneChanges; });
  }
  // The faces the panel gives its team views, by view name.
  void RecordFaces() {
    savedFaces_ = SetTeamViewFaces;
    // Takes the place of the real drawing, so the faces are only noted down. The lambda holds this
    // fixture's pointer and must not outlive it, hence the restore in TearDown.
    SetTeamViewFaces = [this](GameObject& view, Player::Expression expression) {
      faces.emplace_back(view.name(), expression);
    };
  }

  int sceneChanges = 0;
  std::vector<std::pair<std::string, Player::Expression>> faces;

 private:
  ScopedConnection changes_;
  decltype(SetTeamViewFaces) savedFaces_ = SetTeamViewFaces;
};

TEST_F(MatchEndPanel, TheBannerShowsThreeSecondsThenHidesAndOpensThePanelOnce) {
  LoadMatch();
  int ends = 0;
  ScopedConnection c = gc->Del_GameEnds.Subscribe([&] { ++ends; });
  Decide(9, 4);
  MatchEndAnimator* banner = gc->matchEndAnimator;
  EXPECT_TRUE(banner->wonPanel->activeSelf());
  EXPECT_FALSE(banner->lostPanel->activeSelf());
  EXPECT_FALSE(banner->tiedPanel->activeSelf()) << "equal scores go to sudden death";
  // 2.9 s and then 3.1 s in total bracket the banner's three seconds from both sides.
  StepSeconds(2.9f, Frame);
  EXPECT_FALSE(ui()->gameEndPanel->activeSelf());
  EXPECT_TRUE(banner->startTimer);
  StepSeconds(0.2f, Frame);
  EXPECT_TRUE(ui()->gameEndPanel->activeSelf());
  EXPECT_TRUE(banner->fireOnce);
  EXPECT_FALSE(banner->startTimer);
  EXPECT_TRUE(banner->currentPanel->IsInState("Hiding"));
  EXPECT_EQ(ends, 1);
  // Shown again (a late decision), the banner changes but the panel does not open twice.
  banner->SetPanel(false);
  EXPECT_TRUE(banner->lostPanel->activeSelf());
  EXPECT_FALSE(banner->wonPanel->activeSelf());
  // Longer than the banner's full three seconds, so a second opening would have had time to show
  // up in the count.
  StepSeconds(4, Frame);
  EXPECT_EQ(ends, 1);
}

TEST_F(MatchEndPanel, ThePanelShowsTheScoreAndEachSidesCounters) {
  LoadMatch();
  KickOff();
  gc->leftTeamGameData.teamName = "Harbour Hawks";
  gc->rightTeamGameData.teamName = "Rivals";
  gc->leftTeamGameData.dunks = 3;
  gc->leftTeamGameData.shotsTaken = 11;
  gc->leftTeamGameData.ballSteals = 2;
  gc->leftTeamGameData.rebounds = 4;
  gc->leftTeamGameData.passes = 15;
  gc->rightTeamGameData.dunks = 1;
  gc->rightTeamGameData.passes = 6;
  gc->leftTeamScore = 7;
  gc->rightTeamScore = 12;
  BallLands();
  RunClockOut();
  StepSeconds(3.1f, Frame);
  ASSERT_TRUE(ui()->gameEndPanel->activeSelf());
  EXPECT_EQ(ui()->endScoreText->text(), "07  -  12");
  EXPECT_EQ(MainUI::EndScoreText(21, 9), "21  -  09");
  // Each team name appears in two labels. Counters are padded to two digits, so 3 reads "03", and
  // the right side's shots, never set here, read "00".
  const std::vector<std::pair<ui::Text*, std::string>> labels = {
      {ui()->lTeamNameText, "Harbour Hawks"}, {ui()->leftTeamNameTxt, "Harbour Hawks"},
      {ui()->rTeamNameText, "Rivals"},        {ui()->rightTeamNameTxt, "Rivals"},
      {ui()->lDunkCounterText, "03"},         {ui()->lShotsCounterText, "11"},
      {ui()->lBallStealCounterText, "02"},    {ui()->lReboundCounterText, "04"},
      {ui()->lPassesCounterText, "15"},       {ui()->rDunkCounterText, "01"},
      {ui()->rShotsCounterText, "00"},        {ui()->rPassesCounterText, "06"}};
  for (const auto& [label, text] : labels) {
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->text(), text) << label->gameObject().name();
  }
  EXPECT_FALSE(ui()->gameplayPanel->activeSelf());
  EXPECT_FALSE(ui()->inputPanel->activeSelf());
}

TEST_F(MatchEndPanel, OpenedTwiceItRecordsTheResultAndDrawsTheFacesOnce) {
  RecordFaces();
  LoadMatch();
  Decide(5, 8);
  // Read after the match was decided, so the increase by one is tied to opening the panel and not
  // to the buzzer.
  const int played = holder->ProfileData->userProfile->gamesPlayed;
  ui()->ActivateGameEndUI(true);
  ui()->ActivateGameEndUI(true);
  EXPECT_EQ(holder->ProfileData->userProfile->gamesPlayed, played + 1);
  EXPECT_TRUE(gc->recordedProfileData);
  using E = Player::Expression;
  // The comparison covers order as well as content: team2 is given its face before team1, and a
  // second drawing would leave four entries instead of two.
  EXPECT_EQ(faces, (std::vector<std::pair<std::string, E>>{{"team2", E::Happy}, {"team1", E::Angry}}))
      << "the opponent won: its view is happy, the user's angry, drawn by the first opening only";
}

struct ViewCase {
  int players;
  float scale, raise;
};
class EndPanelTeamViews : public MatchEndPanel, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(EndPanelTeamViews, AreScaledAndRaisedByTeamSize) {
  const ViewCase c = GetParam();
  LoadMatch();
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  // The size is changed after the match has loaded, which works because the views are fitted only
  // when the panel opens.
  gc->gameDetails->SetPlayersPerTeam(c.players);
  ASSERT_EQ(gc->PlayersPerTeam(), c.players);
  Transform& left = ui()->team1->transform();
  Transform& right = ui()->team2->transform();
  // Copies of the user view's pose before the panel changes it; both views are measured against
  // them.
  const Vector3 scale = left.localScale(), at = left.localPosition();
  ui()->ActivateGameEndUI(true);
  // A second opening must not scale again: for one player that would give 1.2 x 1.2 = 1.44 instead
  // of 1.2.
  ui()->ActivateGameEndUI(true);
  EXPECT_NEAR(left.localScale().x, scale.x * c.scale, 1e-4f) << "scaled once";
  EXPECT_NEAR(right.localScale().y, scale.y * c.scale, 1e-4f);
  EXPECT_NEAR(left.localPosition().y, at.y + c.raise, 1e-4f);
  // These are local positions. That the two views still stand on different sides shows in their
  // world positions, which the next test compares.
  EXPECT_NEAR(right.localPosition().x, at.x, 1e-4f) << "both views at the user view's place";
  EXPECT_NEAR(right.localPosition().y, at.y + c.raise, 1e-4f);
}

TEST_F(MatchEndPanel, EachTeamViewStaysOnItsSideAndItsCharactersShowThroughTheCanvasCamera) {
  LoadMatch();
  Decide(3, 1);
  StepSeconds(3.1f, Frame);
  ASSERT_TRUE(ui()->gameEndPanel->activeSelf());
  EXPECT_LT(ui()->team1->transform().position().x, ui()->team2->transform().position().x)
      << "the user's team on the left, the opponent's on the right";
  GameObject* camera = panel()->canvasCamera;
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->activeInHierarchy()) << "shown with the panel";
  auto* view = camera->GetComponent<WorldViewImage>();
  ASSERT_NE(view, nullptr);
  // Gives the camera frames in which to draw before its texture is looked at.
  Step(2, Frame);
  EXPECT_TRUE(view->texture()) << "the characters are world sprites drawn into the panel's picture";
}

TEST_F(MatchEndPanel, AProfileWithoutANameStillNamesItsSide) {
  for (const char* name : {"", "Ardent"}) {
    SCOPED_TRACE(name);
    // The name is set in the settings callback, so it is in place while the match is being set up.
    LoadMatch(1, [&](BaseGameSettings&) { holder->ProfileData->userProfile->userName = name; });
    EXPECT_EQ(gc->leftTeamGameData.teamName, *name ? name : "You");
    // Each name needs a fresh match. The SetUp after the last pass also leaves the fixture ready
    // for the TearDown that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndPanelTeamViews,
                         ::testing::Values(ViewCase{1, 1.2f, 25}, ViewCase{2, 1.1f, 0.1f}, ViewCase{3, 1, 0}));

TEST_F(MatchEndPanel, ContinueAfterFourSecondsHandsOverAboutFourElseFiveHundred) {
  for (bool awayPenalty : {false, true}) {
    SCOPED_TRACE(awayPenalty ? "away-time penalty" : "league match");
    Log::SetEchoToStderr(false);  // the post-match scene is not registered here
    LoadMatch();
    Decide(6, 2);
    // Set between the end of the match and the opening of the panel. It replaces the measured
    // waiting time with a fixed 500.
    gc->tooMuchAwayTime = awayPenalty;
    StepSeconds(3.1f, Frame);
    ASSERT_TRUE(ui()->gameEndPanel->activeSelf());
    // The timeout handed over is the time the panel has been open. It opens between 3.0 and 3.1 s
    // after the end, so four more seconds give 4.0 to 4.1, within the tolerance of 0.2.
    StepSeconds(4, Frame);
    CountSceneChanges();
    panel()->UI_Button_Retry();
    EXPECT_TRUE(ui()->gameEndPanelOff);
    EXPECT_FALSE(ui()->gameEndPanel->activeSelf());
    StepSeconds(0.55f, Frame);  // the overlay's fade
    ASSERT_NE(MatchEndInfo::Current(), nullptr);
    if (awayPenalty)
      EXPECT_EQ(MatchEndInfo::Current()->rematchTimeout, 500.0f);
    else
      EXPECT_NEAR(MatchEndInfo::Current()->rematchTimeout, 4.0f, 0.2f) << "the panel opened within the first 3.1 s";
    // Pressing again after the hand-over must not ask for another scene change.
    panel()->UI_Button_Retry();
    EXPECT_EQ(sceneChanges, 1);
    TearDown();
    SetUp();
  }
}

// Left open, the panel hands over once after ten seconds; the post-match scene then counts the
// rematch as declined and the menu follows once the user has not answered for 20 s.
TEST_F(MatchEndPanel, TenSecondsLaterTheMatchLeavesOnceAndTheMenuFollows) {
  RegisterRematchScene();
  LoadMatch();
  Decide(4, 3);
  CountSceneChanges();
  StepSeconds(3.1f, Frame);
  ASSERT_TRUE(ui()->gameEndPanel->activeSelf());
  // 12.8 s after the end, just short of the 13 s made up of the banner's three and the panel's
  // ten. The wait that follows runs to 14 s and so has to see the change.
  StepSeconds(9.7f, Frame);
  EXPECT_EQ(sceneChanges, 0);
  EXPECT_TRUE(StepUntil([&] { return sceneChanges > 0; }, 1.2f));
  StepSeconds(2, Frame);
  EXPECT_EQ(sceneChanges, 1);
  EXPECT_EQ(MatchEndInfo::Current(), nullptr) << "the post-match scene read the result and destroyed it";
  // The 25 s leave room for the 20 s without an answer and for the scene changes around them.
  EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveScene()->name() == MenuSceneName; }, 25));
}

// Fault mended: a tournament game asked for the series scene on every frame until the scene
// changed; it asks once.
TEST_F(MatchEndPanel, ATournamentGameAsksForTheSeriesSceneOnce) {
  Log::SetEchoToStderr(false);
  int asked = 0;
  // The scene is not registered, so a request shows only as a log message that names it; counting
  // those messages counts the requests.
  ScopedConnection log = Log::OnMessage().Subscribe([&](LogLevel, const std::string& text) {
    if (text.find(PlayoffSeriesSceneName) != std::string::npos) ++asked;
  });
  LoadMatch(4);
  Decide(10, 7);
  StepSeconds(3.1f + 10.2f, Frame);
  // Another second of frames after the request, in which a request repeated on each frame would
  // push the count well past one.
  StepSeconds(1, Frame);
  EXPECT_EQ(asked, 1) << "the series scene is not registered here: each request logs once";
  EXPECT_TRUE(panel()->loadedRematchScene);
  EXPECT_FALSE(ui()->gameEndPanelOff) << "straight to the series, without the rematch hand-over";
}

TEST_F(MatchEndPanel, AMiniGameShowsNoPanelButStillTellsOfItsEnd) {
  LoadMatch();
  int ends = 0;
  ScopedConnection c = gc->Del_GameEnds.Subscribe([&] { ++ends; });
  // Changed only after loading, so the match is built as an ordinary one and just its ending takes
  // the mini-game path.
  gc->gameType = static_cast<int>(Utility_PlayerPrefs::GameType::MiniGame);
  // Loading the menu can destroy the match's objects, so the panel is held by a Ref and tested for
  // existence before its state is read.
  Ref<GameObject> endPanel = ui()->gameEndPanel;
  gc->ShowMatchEndPanel();  // outside a frame the menu loads at once
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(endPanel && endPanel->activeSelf());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), MenuSceneName);
}

}  // namespace
}  // namespace slamvik::testing
