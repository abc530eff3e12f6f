// The rematch scene on fixture match scenes, in fixed frames from a fixed seed: how long the
// end panel stood decides the opponent's answer, the rematch takes the court's fee once (and an
// abort gives it back once), too few coins or no answer return to the menu, a draw shows no
// panel, championship and first games offer no rematch, trophies count, and the menu scene
// falls back to "Menu".

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "src/competitions/competitions_layout_types.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/rematch_controller.h"
#include "src/competitions/rematch_scene_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/ui/widget_layout_types.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using GameType = Utility_PlayerPrefs::GameType;
// Serves both as a registered scene name and as the level's ShortCode, so a rematch that loads the
// court ends up in a scene this fixture can recognise in its log.
constexpr const char* FixtureCourt = "RematchTestCourt";

// Sets up a profile with coins, a court with a fee and the four scenes a rematch moves between.
// Tests then call Arrive, which may be repeated within one test, and read the scene, the balance
// and the log of loads from the members.
class RematchSceneTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    Random::InitState(11);
    // The rematch scene is built from a layout, so the types that layout uses have to be
    // registered before Arrive loads it.
    RegisterWidgetLayoutTypes();
    RegisterCompetitionsLayoutTypes();
    RegisterLockerRoomLayoutTypes();
    SceneManager::Register(MenuSceneName, 0, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register(GameSceneName, -1, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register(FixtureCourt, -1, [](Scene&) { GameObject::Create("Floor"); });
    RegisterRematchScene();
    loaded = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) { log.push_back(s->name()); });
    // The holder is created before the menu loads and is used through a raw pointer in all later
    // steps, which relies on it surviving scene changes.
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->lastGamePlayedType = GameType::League;
    holder->ProfileData->userProfile->currentCoins = 1000;
    court->ShortCode = FixtureCourt;
    court->Name = "Rematch Court";
    court->EntryFee = 50;
    // The prize is twice the fee of 50; the draw test reads this 100 off the opponent's label.
    court->Prize = 100;
    GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
    Preferences::SetString("MainMenuScene", MenuSceneName);
    SceneManager::LoadScene(MenuSceneName);
  }
  void TearDown() override {
    // The handler captures this fixture and writes to its log, so it is cut off before the runtime
    // goes down.
    loaded.Disconnect();
    RuntimeTest::TearDown();
  }
  // The scene after a match that ended `a`:`b` with its end panel open `panelSeconds`.
  // The scene waits for the carrier, so its settings can be changed before it arrives.
  void Arrive(int a, int b, float panelSeconds, int trophies = 0, bool firstGame = false, bool force = true) {
    SceneManager::LoadScene(RematchSceneName);
    Step();
    // Looked up anew on each arrival, because a test that arrives several times gets a new scene
    // controller each time.
    scene = FindObjectOfType<RematchSceneController>();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->rematchButton) << "built from its layout";
    scene->forceRematch = force;
    auto* info = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
    info->Init(a, b);
    info->rematchTimeout = panelSeconds;
    info->trophies = trophies;
    info->firstGame = firstGame;
    // These frames let the scene pick up the carrier. Only then is the balance noted and the log
    // emptied, so a test compares against the state on arrival and sees none of the loads that led
    // there.
    Step(3);
    coins = holder->ProfileData->userProfile->currentCoins;
    log.clear();
  }
  std::string OpponentSays() const { return scene->team2Speech->text(); }
  // A missing object counts as hidden, and so does an active one below an inactive parent.
  bool Shown(GameObject* o) const { return o && o->activeInHierarchy(); }

  std::shared_ptr<Level> court = std::make_shared<Level>();
  MainGameDataHolder* holder = nullptr;
  Ref<RematchSceneController> scene;
  int coins = 0;
  std::vector<std::string> log;
  ScopedConnection loaded;
};

TEST_F(RematchSceneTest, AnEndPanelOpenTenSecondsOrMoreMakesTheOpponentDecline) {
  // 9.99 and 10.0 lie on either side of the limit, so exactly ten seconds already counts as timed
  // out.
  const std::pair<float, bool> cases[] = {{9.99f, false}, {10.0f, true}, {500.0f, true}};
  for (auto [seconds, declines] : cases) {
    SCOPED_TRACE(seconds);
    Arrive(3, 1, seconds);
    EXPECT_EQ(scene->timedOut, declines);
    EXPECT_TRUE(Shown(scene->team2SpeechBubble));
    EXPECT_EQ(OpponentSays(), declines ? "Can't play now, gotta go!" : "Rematch?");
    EXPECT_EQ(scene->rematchButton->interactable(), !declines);
    EXPECT_FALSE(MatchEndInfo::Current()) << "the carrier is read once";
  }
}

TEST_F(RematchSceneTest, UnforcedTheOpponentAsksMoreOftenAfterALoss) {
  int asked[2] = {0, 0};
  for (int run = 0; run < 24; ++run) {
    bool userWon = run % 2 == 0;
    // The last argument turns off forceRematch, which Arrive otherwise sets, and so leaves the
    // answer to chance.
    Arrive(userWon ? 5 : 1, userWon ? 1 : 5, 0, 0, false, false);
    EXPECT_FALSE(scene->opponentSelectedOption);
    StepSeconds(5.1f);
    ASSERT_TRUE(scene->opponentSelectedOption) << "answered within 2 to 5 s";
    if (scene->opponentRequestedRematch) ++asked[userWon ? 0 : 1];
    EXPECT_EQ(OpponentSays(), scene->opponentRequestedRematch ? "Rematch?" : "Can't play now, gotta go!");
  }
  // Even runs are wins and odd runs losses, twelve of each, so the chances average 6 requests
  // after a win and 9.6 after a loss. The comparison is strict and could fail by bad luck; the
  // fixed seed keeps the outcome the same from run to run.
  EXPECT_GT(asked[1], asked[0]) << "0.8 after a loss against 0.5 after a win";
}

TEST_F(RematchSceneTest, ARematchTakesTheFeeOnceAndLoadsTheSameMatch) {
  Arrive(3, 1, 2);
  scene->RematchRequest();
  // The second request must change nothing: a fee taken twice would leave the balance 100 lower
  // instead of 50.
  scene->RematchRequest();
  EXPECT_EQ(scene->team1Speech->text(), "You're on!") << "the opponent had asked already";
  // Stops as soon as the game scene exists, after at most 720 frames or 12 seconds, so the next
  // check shows that the fee was already paid by then.
  for (int frame = 0; frame < 60 * 12 && !SceneManager::GetSceneByName(GameSceneName); ++frame) Step();
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, coins - 50);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{GameSceneName, FixtureCourt}));
  EXPECT_FALSE(SceneManager::GetSceneByName(RematchSceneName));
}

TEST_F(RematchSceneTest, AnAbortAfterTheFeeGivesItBackOnce) {
  Arrive(3, 1, 2);
  scene->RematchRequest();
  RematchController* host = scene->rematchController;
  // Stops on the frame where the balance first changes, so the abort below comes right after the
  // payment.
  for (int frame = 0; frame < 60 * 6 && holder->ProfileData->userProfile->currentCoins == coins; ++frame) Step();
  ASSERT_EQ(holder->ProfileData->userProfile->currentCoins, coins - 50);
  host->Abort();
  // A second refund would lift the balance to 50 above what the user arrived with.
  host->Abort();
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, coins);
  StepSeconds(1);
  EXPECT_TRUE(SceneManager::GetSceneByName(MenuSceneName));
}

TEST_F(RematchSceneTest, TooFewCoinsReturnToTheMenuWithoutAFee) {
  Arrive(3, 1, 2);
  // Lowered after Arrive, so the scene opens normally and the balance falls short of the fee of 50
  // when the request is made. The member coins still holds the older value, hence the plain 20
  // below.
  holder->ProfileData->userProfile->currentCoins = 20;
  scene->RematchRequest();
  StepSeconds(3);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 20);
  EXPECT_TRUE(SceneManager::GetSceneByName(MenuSceneName));
  EXPECT_EQ(std::count(log.begin(), log.end(), GameSceneName), 0);
}

TEST_F(RematchSceneTest, WithoutTheUsersChoiceTheMenuFollowsTwentySecondsAfterTheAnswer) {
  // Twelve seconds is past the ten-second limit, so the opponent has declined on arrival and the
  // wait starts at once: the scene is still there after 19.5 s and gone by 20.5 s.
  Arrive(1, 3, 12);
  StepSeconds(19.5f);
  EXPECT_TRUE(SceneManager::GetSceneByName(RematchSceneName));
  StepSeconds(1);
  EXPECT_TRUE(SceneManager::GetSceneByName(MenuSceneName));
}

TEST_F(RematchSceneTest, ADrawShowsNeitherPanelAndPaysAsALoss) {
  Arrive(2, 2, 0);
  StepSeconds(2);
  EXPECT_FALSE(Shown(scene->winPanel));
  EXPECT_FALSE(Shown(scene->losePanel));
  EXPECT_EQ(scene->opponentLabel->text(), "100") << "the pot goes to the opponent";
  EXPECT_EQ(scene->userLabel->text(), "0");
}

TEST_F(RematchSceneTest, NoRematchAfterAChampionshipOrAFirstGame) {
  holder->lastGamePlayedType = GameType::Championship;
  Arrive(3, 1, 0);
  EXPECT_FALSE(Shown(&scene->rematchButton->gameObject()));
  // Back to League, so that the firstGame flag alone can hide the button in the second case.
  holder->lastGamePlayedType = GameType::League;
  Arrive(3, 1, 0, 0, true);
  EXPECT_FALSE(Shown(&scene->rematchButton->gameObject()));
  StepSeconds(2);
  EXPECT_EQ(scene->userLabel->text(), "0") << "a first game pays nothing";
}

TEST_F(RematchSceneTest, TrophiesCountUpWithAPlusOrDownWithout) {
  // A positive count gets its plus added, while a negative number brings its own sign.
  const std::pair<int, const char*> cases[] = {{5, "+5"}, {-3, "-3"}};
  for (auto [trophies, text] : cases) {
    SCOPED_TRACE(trophies);
    Arrive(3, 1, 0, trophies);
    StepSeconds(1.5f + 1 + 1.1f);
    EXPECT_TRUE(Shown(&scene->trophiesLabel->gameObject()));
    EXPECT_EQ(scene->trophiesLabel->text(), text);
  }
  Arrive(3, 1, 0, 0);
  // Longer than the 3.6 seconds after which the label was visible above, so a hidden label here is
  // not just one that has yet to appear.
  StepSeconds(4);
  EXPECT_FALSE(Shown(&scene->trophiesLabel->gameObject())) << "no trophies, no count";
}

TEST_F(RematchSceneTest, AnEmptyOrUnknownMenuPreferenceFallsBackToMenu) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Menu"}, {"Nowhere", "Menu"}, {"Menu", "Menu"}, {FixtureCourt, FixtureCourt}};
  // Inside the loop scene is the expected name and hides the fixture's member. FixtureCourt is
  // registered by SetUp and is accepted although it is no menu, while the unregistered Nowhere is
  // replaced.
  for (auto [stored, scene] : cases) {
    Preferences::SetString("MainMenuScene", stored);
    EXPECT_EQ(RematchSceneController::MenuSceneName(), scene) << stored;
  }
}

}  // namespace
}  // namespace slamvik::testing
