// The level-up panel, built from its layout, on the shipped XP table (level 4: 200 coins, 5
// cash, a rookie pack; level 5: 250 coins, 6 cash, a pro pack; 2v2 opens at 5, 3v3 at 10):
// one panel for several levels, the coins and cash credited and the packs queued at the
// hand-over, the close only after the animation.
#include <gtest/gtest.h>

#include "engine/ui/ui_layout.h"
#include "src/menu/level_up_animator.h"
#include "src/menu/level_up_reward_controller.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/online/user_notifications_manager.h"
#include "tests/match/content_roots.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

// Every test starts with a freshly built panel and a started profile holder. The tests drive the
// controller and then read the result from three places: the profile in memory, the saved files,
// and the panel's own objects, looked up by path under the animator's transform.
class LevelUpTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    AddTestContentRoots();
    ui::UiLayout::Forget();
    RegisterMenuLayoutBehaviours();
    holder = StartedHolder();
    // The switch is on for every test unless the test turns it off itself before it raises the
    // level-up, as the gacha test does.
    holder->enableGatchaSystem = true;
    root = ui::UiLayout::Build(LevelUpRewardController::LayoutPath);
    ASSERT_TRUE(root) << ::testing::PrintToString(ui::UiLayout::lastErrors());
    controller = LevelUpRewardController::Current();
    ASSERT_TRUE(controller && controller->levelUpAnimator);
    body = controller->levelUpAnimator.get();
    // The callback captures this, so its connection is kept in connections and dropped in TearDown
    // while the fixture is still whole.
    Own(controller->OnLevelUpFinished.Subscribe([this] { ++finished; }));
  }
  void TearDown() override {
    // Connections go first, before the layouts are forgotten and the base class takes its own
    // state down.
    connections.clear();
    ui::UiLayout::Forget();
    ProfileTest::TearDown();
  }
  // A missing object or text component gives a marker holding the path, so a wrong path fails the
  // comparison with a readable message instead of a null access.
  std::string Text(const std::string& path) {
    Transform* t = body->transform().Find(path);
    auto* text = t ? t->gameObject().GetComponent<ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // Asks for activeInHierarchy, so an object under a hidden parent counts as hidden. A path that
  // does not exist also reads as not shown.
  bool Shown(const std::string& path) {
    Transform* t = body->transform().Find(path);
    return t && t->gameObject().activeInHierarchy();
  }
  UserProfile& Profile() { return *holder->ProfileData->userProfile; }
  void Own(ScopedConnection c) { connections.emplace_back(std::move(c)); }

  std::vector<ScopedConnection> connections;
  MainGameDataHolder* holder = nullptr;
  GameObject* root = nullptr;
  LevelUpRewardController* controller = nullptr;
  LevelUpAnimator* body = nullptr;
  int finished = 0;
};

TEST_F(LevelUpTest, TwoLevelsInOnePanelCreditedAndQueuedAtTheHandOver) {
  // The profile already stands at its new level when the controller is told, and the list names
  // the levels gained on the way there.
  Profile().userLevel = 5;
  const int coins = Profile().currentCoins, cash = Profile().currentCash;
  controller->OnUserLeveledUp({4, 5});
  // Levels 4 and 5 together give 200 + 250 = 450 coins and 5 + 6 = 11 cash, checked before a
  // single frame has run.
  EXPECT_EQ(Profile().currentCoins, coins + 450) << "credited at the hand-over";
  EXPECT_EQ(Profile().currentCash, cash + 11);
  // One entry per level gained, in order: 1 for level 4's rookie pack, 2 for level 5's pro pack.
  EXPECT_EQ(holder->ProfileData->rewardChests, (std::vector<int>{1, 2}));
  EXPECT_EQ(ReadBack("/RewardChests.csv"), "1,2");
  EXPECT_NE(ReadBack("/UserProfile.json").find("\"currentCoins\":" + std::to_string(coins + 450)), std::string::npos);
  // A close asked for at once, and again after half a second, has to be refused. With the 1.2 s
  // that follow, 1.7 s have passed and the close is allowed.
  controller->ClosePanel();
  EXPECT_FALSE(controller->canClosePanel);
  StepSeconds(0.5f);
  EXPECT_TRUE(body->gameObject().activeSelf());
  controller->ClosePanel();
  EXPECT_TRUE(body->gameObject().activeSelf()) << "no close before the animation has finished";
  StepSeconds(1.2f);
  ASSERT_TRUE(controller->canClosePanel);
  // The panel counts from the level below the first one gained: 4 - 1 = 3.
  EXPECT_EQ(Text("Levels/Previous"), "3");
  EXPECT_EQ(Text("Levels/Current"), "5");
  EXPECT_EQ(Text("Rewards/Coins/Amount"), "450");
  EXPECT_EQ(Text("Rewards/Cash/Amount"), "11");
  EXPECT_EQ(Text("Rewards/RookiePacks/Amount"), "1");
  EXPECT_EQ(Text("Rewards/ProPacks/Amount"), "1");
  EXPECT_FALSE(Shown("Rewards/ElitePacks"));
  EXPECT_TRUE(Shown("Modes/Mode2v2")) << "level 5 reached exactly";
  EXPECT_FALSE(Shown("Modes/Mode3v3"));
  controller->ClosePanel();
  EXPECT_FALSE(body->gameObject().activeSelf());
  StepSeconds(0.5f);
  EXPECT_EQ(Profile().currentCoins, coins + 450) << "nothing credited again at the close";
  EXPECT_EQ(finished, 0) << "its packs are still to open";
  EXPECT_TRUE(controller->Opening()) << "after the login";
}

TEST_F(LevelUpTest, ALaterLevelUpPastTwoVersusTwoShowsNoBadge) {
  // 2v2 opened at level 5, which is not in this list, so its badge has to stay hidden even though
  // the mode is open at level 6.
  Profile().userLevel = 6;
  controller->OnUserLeveledUp({6});
  StepSeconds(1.5f);
  EXPECT_EQ(Text("Levels/Previous"), "5");
  EXPECT_FALSE(Shown("Modes/Mode2v2"));
  EXPECT_FALSE(Shown("Rewards/ProPacks"));
  EXPECT_EQ(Text("Rewards/RookiePacks/Amount"), "1");
}

TEST_F(LevelUpTest, WithTheGachaOffNoPackIsQueuedAndTheCloseFinishes) {
  holder->enableGatchaSystem = false;
  Profile().userLevel = 5;
  controller->OnUserLeveledUp({4, 5, 999});  // a level without a row gives nothing
  EXPECT_TRUE(holder->ProfileData->rewardChests.empty());
  StepSeconds(1.5f);
  EXPECT_FALSE(Shown("Rewards/RookiePacks"));
  EXPECT_EQ(Text("Rewards/Coins/Amount"), "450");
  controller->ClosePanel();
  // With no pack waiting, the close itself raises OnLevelUpFinished. No frame is stepped in
  // between.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(controller->Opening());
}

TEST_F(LevelUpTest, StoredLevelUpsAreHandedOverOnceAtTheEndOfTheirFrame) {
  Profile().userLevel = 5;
  const int coins = Profile().currentCoins;
  GameObject::Create("Notifications")->AddComponent<UserNotificationsManager>();
  // The two levels are stored one by one, yet a single frame after the load has to credit both.
  for (int level : {4, 5}) holder->AddLevelUpNotification(level);
  holder->LoadNotifications();  // as the profile's load reads them
  EXPECT_EQ(Profile().currentCoins, coins) << "taken at the end of the frame";
  Step();
  EXPECT_EQ(Profile().currentCoins, coins + 450);
  holder->LoadNotifications();  // read again: nothing stored is handed over twice
  Step();
  EXPECT_EQ(Profile().currentCoins, coins + 450);
  EXPECT_EQ(holder->ProfileData->rewardChests, (std::vector<int>{1, 2}));
}

TEST_F(LevelUpTest, AnEmptyListDoesNothing) {
  // Counts OnLevelUp, the event at the start, so the test shows that an empty list is dropped
  // before anything begins and not merely that the panel stays hidden.
  int started = 0;
  Own(controller->OnLevelUp.Subscribe([&] { ++started; }));
  controller->OnUserLeveledUp({});
  Step();
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(body->gameObject().activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
