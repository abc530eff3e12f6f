// The shoot-out in fixed frames on its authored template: the panels' buttons and feedback
// as shots are paid, made and missed, doubling down, claiming through the pack popup, and
// what goes with it. The ball's outcome is played by raising the ball's own events (a made
// or missed throw as the basket and the ground would report it).

#include "src/match/deal_or_no_deal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/match/camera_controller.h"
#include "src/match/mini_game.h"
#include "src/match/mini_game_panel.h"
#include "src/match/reward_row.h"
#include "src/profile/item_collection.h"
#include "src/profile/pack_popup_closed.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Plays the shoot-out inside a loaded match and reads the result from its panel, ladder, profile
// and events. Play installs the game and its template, loads the match, sets the shots and
// rewards, and waits for the first panel; the other helpers need the pointers it fills in. A test
// then goes through the cycle of paying, placing, and a made or missed shot, each helper stepping
// long enough for the reaction to play out. Shown panels and claims are recorded by subscriptions,
// so a test can check how often something happened as well as what is on screen.
class ShootoutTest : public MatchTest {
 protected:
  static constexpr const char* Template = "UI/MiniGames/DealOrNoDeal";

  void TearDown() override {
    panelSeen.clear();
    MatchTest::TearDown();
  }

  // A shoot-out match with the shots given and four coin rows (100, 200, 300, 400) in each set.
  void Play(int freeShots, int goldenShots, size_t entries = 4) {
    // The mini game and its template are stored in the settings before the match loads, so they
    // are already there when it starts.
    auto mini = std::make_shared<MiniGame>();
    mini->Shortcode = "DealOrNoDeal";
    GameSettings::Current()->SetDataAsset(GameSettings::MiniGameKey, mini);
    auto prefab = ui::UiLayout::Load(Template);
    ASSERT_TRUE(prefab) << (ui::UiLayout::lastErrors().empty() ? "" : ui::UiLayout::lastErrors().front());
    GameSettings::Current()->SetSceneObject(GameSettings::MiniGamePrefabKey, prefab);
    // Subscribed before the match loads, so that the first introduction panel is recorded too.
    panelConnection =
        MiniGamePanel::PanelShown.Subscribe([this](const std::string& name) { panelSeen.push_back(name); });
    claimConnection = DealOrNoDeal::RewardClaimed.Subscribe([this](const BundleItem& e) { claims.push_back(e); });
    LoadMatch(3);
    // The shots and reward sets are written after loading, when the profile holder is there, but
    // before play starts and the shoot-out shows them.
    UserProfile& profile = *holder->ProfileData->userProfile;
    profile.freeShotsAvailable = freeShots;
    profile.goldenShotsAvailable = goldenShots;
    ItemCollection* catalogue = ItemCollection::Current();
    for (auto* set : {&catalogue->freeMiniGameRewardSet, &catalogue->goldenMiniGameRewardSet}) {
      auto bundle = std::make_shared<Bundle>();
      // Row i pays 100 * (i + 1) coins: four entries give 100, 200, 300 and 400, two give 100 and
      // 200. Both sets get the same amounts in separate bundles.
      for (size_t i = 0; i < entries; ++i)
        bundle->Items.emplace_back(static_cast<int>(ItemType::Coins), 0, static_cast<int>(100 * (i + 1)));
      *set = bundle;
    }
    ASSERT_TRUE(StepToState(GameState::Playing));
    shootout = dynamic_cast<DealOrNoDeal*>(MiniGameController::Current());
    ASSERT_TRUE(shootout);
    panel = shootout->panelController;
    ASSERT_TRUE(panel);
    SettlePanel();
  }
  // Frames until the panel's show has played out (its refresh and end events).
  void SettlePanel() { StepSeconds(1.0f); }

  // A missing object or text reads as "(none)", which keeps it apart from a label that exists but
  // is empty.
  std::string Label(const char* path) const {
    GameObject* go = ui::FindByPath(shootout->gameObject(), path);
    auto* text = go ? go->GetComponent<ui::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  // Hidden parents count, so a button under a hidden bar is not shown. A path that leads nowhere
  // also reads as not shown.
  bool Shown(const char* path) const {
    GameObject* go = ui::FindByPath(shootout->gameObject(), path);
    return go && go->activeInHierarchy();
  }
  std::string ButtonLabel() const { return panel->nextShotLabel ? panel->nextShotLabel->text() : "(none)"; }
  std::string Feedback() const { return panel->shotFeedbackLabel->text(); }
  std::string LastPanel() const { return panelSeen.empty() ? "(none)" : panelSeen.back(); }

  // Pays for a throw and lets the shot be placed and caught.
  void PayAndPlace() {
    shootout->Btn_StartGame();
    StepSeconds(2.0f);
  }
  // The ball is marked as thrown before the event is raised, as it would be after a real throw.
  void Made() {
    ASSERT_TRUE(ball());
    ball()->ballIsThrown = true;
    ball()->Del_OnThrowScore.Raise(true);
    SettlePanel();
  }
  // A miss gets 0.6 s more than a made shot, because its panel does not have to come at once.
  void Missed() {
    ASSERT_TRUE(ball());
    ball()->ballIsThrown = true;
    ball()->Del_OnThrowMiss.Raise(true);
    StepSeconds(0.6f);
    SettlePanel();
  }
  void DoubleDown() {
    shootout->Btn_DoubleDown();
    StepSeconds(2.5f);
  }
  // With no player on the court, -999 makes the position check fail instead of reading an empty
  // list.
  float PlayerX() const {
    return gc->_playableTeamGoList.empty() ? -999 : gc->_playableTeamGoList.front()->transform().position().x;
  }
  int Coins() const { return holder->ProfileData->userProfile->currentCoins; }

  DealOrNoDeal* shootout = nullptr;
  MiniGamePanel* panel = nullptr;
  std::vector<std::string> panelSeen;
  std::vector<BundleItem> claims;
  ScopedConnection panelConnection, claimConnection;
};

TEST_F(ShootoutTest, AFreeRunShowsItsIntroductionThenAMadeShotOffersTheClaimAndTheDoubleDown) {
  Play(1, 0);
  EXPECT_EQ(LastPanel(), "Introduction");
  EXPECT_FALSE(shootout->isGoldenShot);
  EXPECT_EQ(ButtonLabel(), "Play Free");
  EXPECT_EQ(Feedback(), "");
  EXPECT_TRUE(Shown("Panel/CancelButton"));
  EXPECT_TRUE(Shown("Panel/SubtitleFree"));
  EXPECT_FALSE(Shown("Panel/SubtitleGold"));
  EXPECT_EQ(Label("Panel/FreeShots/Amount"), "1");
  EXPECT_EQ(Label("Ladder/Rows/Row3/Quantity"), "400");
  EXPECT_FALSE(Shown("Ladder/Rows/Row3/ItemCard"));
  // Passes when the feedback is hidden or when it is visible with no text.
  EXPECT_FALSE(Shown("Panel/Feedback") && !Feedback().empty());

  PayAndPlace();
  EXPECT_EQ(holder->ProfileData->userProfile->freeShotsAvailable, 0) << "the run's shot is paid";
  EXPECT_FALSE(Shown("Panel")) << "the panel hides for the throw";
  EXPECT_FLOAT_EQ(PlayerX(), static_cast<float>(shootout->shots[0].xPos));
  EXPECT_EQ(CameraController::Current()->AnchorPosition, shootout->camAnchorPosition0);

  Made();
  EXPECT_EQ(LastPanel(), "FreeShotMade");
  EXPECT_EQ(Feedback(), "You Made The Shot!");
  EXPECT_TRUE(Shown("Panel/BottomBar/ClaimButton"));
  EXPECT_TRUE(Shown("Panel/BottomBar/DoubleDownButton"));
  EXPECT_EQ(ButtonLabel(), "No Shots Left") << "no free shot is left to try again";
  EXPECT_FALSE(panel->nextShotBtn->interactable());
  EXPECT_FALSE(Shown("Panel/CancelButton"));
}

TEST_F(ShootoutTest, DoublingDownClimbsTheLadderAndTheTopOffersOnlyTheClaim) {
  Play(0, 4);
  EXPECT_EQ(LastPanel(), "GoldenShotIntroduction");
  EXPECT_TRUE(shootout->isGoldenShot);
  EXPECT_EQ(ButtonLabel(), "START\nSUPER SHOOTOUT");
  EXPECT_TRUE(Shown("Panel/SubtitleGold"));
  PayAndPlace();
  Made();
  EXPECT_EQ(LastPanel(), "GoldenShotMade");
  EXPECT_EQ(ButtonLabel(), "<size=70>3 Shots Left</size>\nTRY AGAIN");
  // Indexed by ladder position, so the leading 0 is not read: the loop runs from 1 to 3 and the
  // bar grows by about a third per step.
  const float expected[] = {0, 0.334f, 0.667f, 1.0f};
  for (int position = 1; position <= 3; ++position) {
    DoubleDown();
    EXPECT_EQ(shootout->currentPosition, position);
    EXPECT_FLOAT_EQ(shootout->progressBar->fillAmount(), expected[position]);
    EXPECT_FLOAT_EQ(PlayerX(), static_cast<float>(shootout->shots[static_cast<size_t>(position)].xPos));
    Made();
    // Position 2 has its own text because the next double down leads to the top row.
    EXPECT_EQ(Feedback(), position == 2 ? "You Made The Shot! Go For The TOP Prize!" : "You Made The Shot!");
  }
  // Four shots less the one paid at the start leaves 3, although four throws were made.
  EXPECT_EQ(holder->ProfileData->userProfile->goldenShotsAvailable, 3) << "doubling down is free";
  EXPECT_FALSE(Shown("Panel/BottomBar/DoubleDownButton")) << "the top offers no double down";
  EXPECT_TRUE(Shown("Panel/BottomBar/ClaimButton"));
  // Calls the handler directly, since the button is hidden: the position must stay at the top even
  // so.
  shootout->Btn_DoubleDown();
  EXPECT_EQ(shootout->currentPosition, 3);
}

TEST_F(ShootoutTest, AClaimGrantsTheCurrentRowOnlyThroughThePackPopupAndANewRunFollowsItsClose) {
  Play(0, 4);
  PayAndPlace();
  Made();
  DoubleDown();
  Made();
  // Taken after the double down, so the difference below is the reward alone: one step up is row
  // 1, worth 200.
  const int before = Coins();
  shootout->Btn_ClaimReward();
  StepSeconds(0.5f);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].ItemQuantity, 200) << "row 1 of the golden set";
  EXPECT_EQ(Coins(), before + 200) << "the popup grants it as it opens";
  EXPECT_TRUE(shootout->claimingRewards);
  // A second press while the popup is still pending must add neither a claim nor coins.
  shootout->Btn_ClaimReward();
  StepSeconds(0.5f);
  EXPECT_EQ(claims.size(), 1u) << "one made shot claims once";
  // Raised by hand in place of a player closing the popup. This is what ends the claim and sends
  // the run back to position 0.
  PackPopupClosed.Raise();
  SettlePanel();
  EXPECT_FALSE(shootout->claimingRewards);
  EXPECT_EQ(shootout->currentPosition, 0);
  EXPECT_EQ(LastPanel(), "GoldenShotIntroduction");
  // Closing the popup must not pay the reward a second time.
  EXPECT_EQ(Coins(), before + 200);
}

TEST_F(ShootoutTest, AMissWithShotsLeftRetriesTheSamePositionAndAMissCanNeitherClaimNorClimb) {
  Play(0, 4);
  PayAndPlace();
  Made();
  DoubleDown();
  Made();
  DoubleDown();
  Missed();
  EXPECT_EQ(LastPanel(), "GoldenShotMissed");
  EXPECT_EQ(Feedback(), "<color=red>You Missed</color>");
  EXPECT_FALSE(Shown("Panel/BottomBar"));
  EXPECT_TRUE(Shown("Panel/BottomBar2"));
  // The miss leaves the bar where two double downs put it.
  EXPECT_FLOAT_EQ(shootout->progressBar->fillAmount(), 0.667f);
  const int coins = Coins();
  // Both handlers are called although their bar is hidden. The wait is as long as the one in
  // DoubleDown, so a climb wrongly started would show in the position.
  shootout->Btn_ClaimReward();
  shootout->Btn_DoubleDown();
  StepSeconds(2.5f);
  EXPECT_TRUE(claims.empty());
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(shootout->currentPosition, 2);
  PayAndPlace();
  EXPECT_EQ(shootout->currentPosition, 2) << "a try again keeps the position";
  EXPECT_FLOAT_EQ(PlayerX(), static_cast<float>(shootout->shots[2].xPos));
}

// A try again after a made shot used to keep the made flag, so the next miss was "ignored
// after a score" and no panel ever came.
TEST_F(ShootoutTest, ATryAgainAfterAMadeShotStillHearsTheNextMiss) {
  Play(0, 4);
  PayAndPlace();
  Made();
  PayAndPlace();
  // Both flags describe a single throw, so they must be down again once the next shot is paid and
  // placed. They are read before Missed, which marks the ball as thrown.
  EXPECT_FALSE(shootout->playerScored);
  EXPECT_FALSE(shootout->ballThrown);
  Missed();
  EXPECT_EQ(LastPanel(), "GoldenShotMissed");
}

TEST_F(ShootoutTest, AFreeMissWithoutShotsLeftOffersNothingAndTheGoldenIntroductionFollows) {
  Play(1, 0);
  PayAndPlace();
  shootout->Btn_StartGame();  // a second press pays nothing: no shot is left
  Missed();
  EXPECT_EQ(LastPanel(), "FreeShotMissed");
  EXPECT_EQ(ButtonLabel(), "No Shots Left");
  EXPECT_FALSE(panel->nextShotBtn->interactable());
  EXPECT_FALSE(Shown("Panel/CancelButton"));
  EXPECT_TRUE(shootout->resetRewards);
  // Nothing is pressed here: after the last free miss the run moves on to the golden introduction
  // by itself.
  StepSeconds(4.0f);
  SettlePanel();
  EXPECT_EQ(LastPanel(), "GoldenShotIntroduction");
  EXPECT_FALSE(Shown("Panel/NextShotButton")) << "no golden shot to start with";
  EXPECT_TRUE(Shown("Panel/CancelButton"));
}

TEST_F(ShootoutTest, OnePressPaysOnceAndAMissJudgedTwiceShowsOnePanel) {
  Play(0, 4);
  shootout->Btn_StartGame();
  shootout->Btn_StartGame();
  StepSeconds(2.0f);
  EXPECT_EQ(holder->ProfileData->userProfile->goldenShotsAvailable, 3);
  // Counted after the shot is placed, so that just the panels caused by the miss are compared.
  const size_t before = panelSeen.size();
  ball()->ballIsThrown = true;
  // Both raises come in the same frame, before the first miss has had time to show its panel.
  ball()->Del_OnThrowMiss.Raise(true);
  ball()->Del_OnThrowMiss.Raise(true);
  StepSeconds(0.6f);
  EXPECT_EQ(panelSeen.size(), before + 1);
}

// With two entries, rows 0 and 1 hold 100 and 200 coins and rows 2 and 3 stay empty. Two double
// downs then bring the run to row 2, where the claim has nothing to give.
TEST_F(ShootoutTest, AShortRewardSetLeavesItsLastRowsEmptyAndTheirClaimGrantsNothing) {
  Play(0, 4, 2);
  EXPECT_EQ(Label("Ladder/Rows/Row1/Quantity"), "200");
  EXPECT_EQ(Label("Ladder/Rows/Row2/Quantity"), "");
  EXPECT_FALSE(Shown("Ladder/Rows/Row2/Picture"));
  EXPECT_FALSE(shootout->rewardRows[2]->hasEntry());
  PayAndPlace();
  Made();
  DoubleDown();
  Made();
  DoubleDown();
  Made();
  const int coins = Coins();
  // The claim on an empty row is expected to come to nothing, so log output is kept off stderr for
  // it.
  Log::SetEchoToStderr(false);
  shootout->Btn_ClaimReward();
  StepSeconds(0.5f);
  EXPECT_TRUE(claims.empty());
  EXPECT_EQ(Coins(), coins);
  SettlePanel();
  EXPECT_EQ(LastPanel(), "GoldenShotIntroduction") << "a new run rather than a wait for a popup that never opens";
}

TEST_F(ShootoutTest, EverySubscriptionGoesWithTheShootout) {
  Play(0, 4);
  PayAndPlace();
  // Counted after a shot is placed, when the shoot-out is also listening to the ball. The holder,
  // the match and the ball outlive it, so their counts can be compared afterwards.
  const size_t holderListeners = holder->OnLuckyShootoutUpdated.count();
  const size_t popupListeners = PackPopupClosed.count();
  const size_t spawnListeners = gc->Del_BallSpawned.count();
  const size_t scoreListeners = ball()->Del_OnThrowScore.count();
  // Destroyed at once rather than at the end of a frame, so the counts can be read on the next
  // lines. Each must fall by exactly one, which leaves other listeners in place.
  DestroyImmediate(&shootout->gameObject());
  EXPECT_EQ(holder->OnLuckyShootoutUpdated.count(), holderListeners - 1);
  EXPECT_EQ(PackPopupClosed.count(), popupListeners - 1);
  EXPECT_EQ(gc->Del_BallSpawned.count(), spawnListeners - 1);
  EXPECT_EQ(ball()->Del_OnThrowScore.count(), scoreListeners - 1);
  // Raised after it is gone, nothing calls into it.
  holder->OnLuckyShootoutUpdated.Raise();
  PackPopupClosed.Raise();
  ball()->Del_OnThrowScore.Raise(true);
  // Two more frames run so that work the shoot-out had under way gets a chance to surface after it
  // is gone.
  Step(2, Frame);
}

}  // namespace
}  // namespace slamvik::testing
