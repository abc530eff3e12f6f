// The opponent search of "LoadGame" on fixture match scenes, in fixed frames from a fixed seed:
// candidates come every 0.2 s and slow down, the regional bias forces the user's flag or does
// not, the match scenes wait for the confirmation, the stakes and the ball pick, a cancel
// refunds what the start took, once; a mini-game only loads.

#include "src/online/loading_scene_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_layout.h"
#include "src/competitions/competitions_layout_types.h"
#include "src/competitions/playoff_series_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/match/match_scenes.h"
#include "src/online/online_layout_types.h"
#include "src/profile/championship.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using GameType = Utility_PlayerPrefs::GameType;
// One name serves as the registered scene and as the court's ShortCode, so loading the court by
// its code finds a scene that holds nothing but a floor.
constexpr const char* FixtureCourt = "HostTestCourt";
constexpr float Frame = 1.0f / 60.0f;

// Builds the menu, the match scenes and "LoadGame" as small registered scenes, starts a game
// through LoadingManager and hands each test the running search host. The log collects scene names
// in the order of events, an unloaded one with a leading "-".
class SearchTest : public RuntimeTest {
 protected:
  // The order matters: the seed is set before anything can draw, the layout types and scenes are
  // registered before the first load, and the court lies in GameSettings before LoadGame() runs.
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    Random::InitState(7);
    RegisterOnlineLayoutTypes();
    RegisterCompetitionsLayoutTypes();
    RegisterLockerRoomLayoutTypes();
    SceneManager::Register(MenuSceneName, 0, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register(GameSceneName, -1, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register(FixtureCourt, -1, [](Scene&) { GameObject::Create("Floor"); });
    RegisterLoadGameScene();
    loaded = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) { log.push_back(s->name()); });
    unloaded = SceneManager::sceneUnloaded().Subscribe([this](Scene* s) { log.push_back("-" + s->name()); });
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->GrantStarterTeamOnce();
    holder->ProfileData->userProfile->userFlag = "new-zealand";
    court->ShortCode = FixtureCourt;
    court->Name = "Host Court";
    // The tests lean on this 50: it is the stake shown to the user, half of the final pot of 100
    // and the league refund.
    court->EntryFee = 50;
    GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
    SceneManager::LoadScene(MenuSceneName);
    // Drops what the set-up itself loaded, so a later comparison begins with the menu's unload.
    log.clear();
    LoadingManager::Current()->LoadGame();
    Step(2);  // the menu's overlay covers: "LoadGame" comes at the end of the first frame
    host = FindObjectOfType<LoadingSceneController>();
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->statusLabel) << "built from its layout";
    // Read after the game has started, so a refund shows up as this balance plus the fee.
    coins = holder->ProfileData->userProfile->currentCoins;
  }
  // The handlers write to this fixture's log, so they go before the base class takes the scenes
  // down.
  void TearDown() override {
    loaded.Disconnect();
    unloaded.Disconnect();
    RuntimeTest::TearDown();
  }
  // Back to the menu and into a fresh "LoadGame" for a game of that type.
  void Reload(GameType type) {
    // Aborting can refund the old game's fee, which is why the balance is read again once the new
    // host exists.
    if (host) host->Abort();
    StepSeconds(0.5f);
    GameSettings::Current()->SetInt(GameSettings::GameTypeKey, static_cast<int>(type));
    MainSceneLoader::ChangeScene(LoadGameSceneName);
    // Cleared so that the loop runs at all: with the old reference still set it would end before
    // the first frame. The 120 frames give the scene change two seconds.
    host = nullptr;
    for (int frame = 0; frame < 120 && !host; ++frame) {
      Step();
      host = FindObjectOfType<LoadingSceneController>();
    }
    // A failed ASSERT leaves this function alone and not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(host);
    coins = holder->ProfileData->userProfile->currentCoins;
    log.clear();
  }
  // Frames until the search has confirmed its opponent.
  void RunToTheConfirmation() {
    // The limit is 900 frames or 15 s, well over the 3 s search it is used with, so a search that
    // hangs fails here and does not loop forever.
    for (int frame = 0; frame < 60 * 15 && !host->opponentConfirmed; ++frame) Step();
    ASSERT_TRUE(host->opponentConfirmed);
  }
  // Without a flag image or sprite the result is empty, which then counts as a flag other than the
  // user's.
  std::string OpponentFlag() const {
    auto sprite = host->team2Flag ? host->team2Flag->sprite() : nullptr;
    return sprite ? sprite->name() : std::string();
  }
  std::shared_ptr<Level> court = std::make_shared<Level>();
  MainGameDataHolder* holder = nullptr;
  Ref<LoadingSceneController> host;
  int coins = 0;
  std::vector<std::string> log;
  ScopedConnection loaded, unloaded;
};

// Steps frame by frame and notes the time whenever candidatesShown changes. The 3 s pass uses the
// host from SetUp, the 10 s pass a freshly loaded one.
TEST_F(SearchTest, CandidatesComeEveryFifthOfASecondAndSlowDownByATenthASecond) {
  for (float seconds : {3.0f, 10.0f}) {
    SCOPED_TRACE(seconds);
    if (seconds == 10.0f) {
      ASSERT_NO_FATAL_FAILURE(Reload(GameType::League));
    }
    // Equal ends leave no room for chance, so the search lasts exactly this long and the end time
    // can be checked.
    host->matchMakingTimeoutMinMax = {seconds, seconds};
    while (host->statusLabel->text() != "Searching for player...") Step();
    // Time zero is the frame at which the search text appears, and it stands for the first
    // candidate, so the first gap runs from there to the next change.
    std::vector<float> shownAt{0};
    int shown = host->candidatesShown;
    float t = 0;
    while (!host->opponentConfirmed) {
      Step();
      t += Frame;
      if (host->candidatesShown != shown) shownAt.push_back(t);
      shown = host->candidatesShown;
    }
    // Three times make two gaps, the least with which the first and the last can differ.
    ASSERT_GE(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.2f, 2 * Frame) << "the first gap";
    // After 3 s the last gap should be near 0.2 + 0.3 = 0.5 s, after 10 s near 1.2 s. The
    // tolerance is wide because the last full gap began some time before the search ended.
    float lastGap = shownAt.back() - shownAt[shownAt.size() - 2];
    EXPECT_NEAR(lastGap, 0.2f + 0.1f * seconds, 0.15f) << "the gap grows with the search";
    EXPECT_NEAR(t, seconds, 2 * Frame);
    EXPECT_EQ(host->statusLabel->text(), "Player found. Preparing the stadium...");
  }
}

// Both passes use the same host without a reload: 300 frames are 5 s, so the 10 s timeout leaves
// time for the second bias. A changed counter marks a new candidate, and its flag is read in that
// same frame.
TEST_F(SearchTest, ABiasOfOneAlwaysShowsTheUsersFlagAndZeroDoesNotForceIt) {
  for (float bias : {1.0f, 0.0f}) {
    SCOPED_TRACE(bias);
    host->matchMakingRegionalBias = bias;
    host->matchMakingTimeoutMinMax = {10, 10};
    int own = 0, candidates = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
      int before = host->candidatesShown;
      Step();
      if (host->candidatesShown == before) continue;
      ++candidates;
      if (OpponentFlag() == "new-zealand") ++own;
    }
    ASSERT_GE(candidates, 5);
    // With no bias the user's flag may still turn up by chance, so the check asks for less than
    // half and not for none. With five candidates 5 / 2 is 2, so one match passes and two fail.
    if (bias == 1.0f)
      EXPECT_EQ(own, candidates);
    else
      EXPECT_LT(own, candidates / 2);
  }
}

TEST_F(SearchTest, TheOpponentRatingNeverShowsZeroNorMoreThanFourDigits) {
  const std::pair<int, const char*> cases[] = {{0, "1"}, {1, "1"}, {57, "57"}, {9999, "9999"}, {12000, "9999"}};
  for (auto [rating, text] : cases) EXPECT_EQ(LoadingSceneController::RatingText(rating), text) << rating;
}

// Follows one search past its confirmation: first the stakes, then the pause, and after
// matchMaking has ended the scene loads, whose order the log shows.
TEST_F(SearchTest, TheMatchScenesWaitForTheStakesTheBallPickAndThePause) {
  host->matchMakingTimeoutMinMax = {3, 3};
  RunToTheConfirmation();
  EXPECT_FALSE(host->betFinished);
  EXPECT_EQ(host->potLabel->text(), "0");
  EXPECT_EQ(host->userBetLabel->text(), "50");
  float waited = 0;
  // While matchMaking holds, the list of loads must stay empty in each frame, so a load that
  // starts early is reported with the time at which it was seen.
  while (host->matchMaking) {
    EXPECT_TRUE(host->loads().empty()) << "nothing loads at " << waited << " s";
    Step();
    waited += Frame;
  }
  EXPECT_TRUE(host->betFinished);
  EXPECT_EQ(host->potLabel->text(), "100") << "both stakes in the pot";
  // The part besides the configurable pause takes 1.5 s, checked to within three frames or 0.05 s.
  EXPECT_NEAR(waited, 1.5f + host->matchMakingConfirmationPause, 3 * Frame);
  for (int frame = 0; frame < 200 && !SceneManager::GetSceneByName(GameSceneName); ++frame) Step();
  // A few more frames let the court load and "LoadGame" unload before the log is compared.
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"-Menu", "LoadGame", "Gamescene", FixtureCourt, "-LoadGame"}));
  EXPECT_FALSE(LoadingManager::Current()->loading);
  EXPECT_FALSE(holder->ProfileData->opponentUsername.empty());
  EXPECT_FALSE(holder->ProfileData->opponentFlagKey.empty());
}

// The abort comes in the middle of the search. The second call must change nothing: the balance
// ends at 50 above the start, not 100.
TEST_F(SearchTest, TwoCancelsRefundTheLeagueFeeOnceAndReachTheMenu) {
  StepSeconds(1.5f);
  host->Abort();
  host->Abort();
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, coins + 50);
  StepSeconds(0.5f);
  EXPECT_TRUE(SceneManager::GetSceneByName(MenuSceneName));
  EXPECT_FALSE(SceneManager::GetSceneByName(LoadGameSceneName));
  EXPECT_EQ(std::count(log.begin(), log.end(), GameSceneName), 0);
  EXPECT_FALSE(LoadingManager::Current()->loading);
}

// What the start took: a league court's fee, a championship stage's fee, and nothing for a
// tournament game (paid with the series) or a mini-game.
TEST_F(SearchTest, ACancelRefundsWhatTheStartTookByGameType) {
  // A stage fee of 300 differs from the court's 50, so the refund tells which of the two was used.
  auto stage = std::make_shared<ChampionshipMode::Stage>();
  stage->EntryFee = 300;
  GameSettings::Current()->SetDataAsset(GameSettings::ChampionshipStageKey, stage);
  const std::pair<GameType, int> cases[] = {
      {GameType::League, 50}, {GameType::Championship, 300}, {GameType::Tournament, 0}, {GameType::MiniGame, 0}};
  for (auto [type, refund] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // Reload reads the balance anew, so refunds from earlier cases do not add up.
    ASSERT_NO_FATAL_FAILURE(Reload(type));
    host->gameType = type;
    host->Abort();
    EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, coins + refund);
  }
}

// The mini-game asset is in GameSettings before the reload, because the overlay takes its name
// from there while loading.
TEST_F(SearchTest, AMiniGameOnlyLoadsAndNamesItselfOnTheOverlay) {
  auto miniGame = std::make_shared<Asset>();
  miniGame->name = "Shoot-out";
  GameSettings::Current()->SetDataAsset(GameSettings::MiniGameKey, miniGame);
  ASSERT_NO_FATAL_FAILURE(Reload(GameType::MiniGame));
  Step();
  EXPECT_FALSE(host->matchMaking);
  // Searching backwards from position 0 tests for a prefix, so text after the name is left open.
  EXPECT_EQ(MainSceneLoader::Current()->statusLabel->textComponent->text().rfind("Loading Shoot-out", 0), 0u);
  StepSeconds(3);
  // The host may be gone with its scene after three seconds, and the reference is tested before it
  // is read.
  EXPECT_EQ(host ? host->candidatesShown : 0, 0);
  EXPECT_TRUE(SceneManager::GetSceneByName(GameSceneName));
}

// The series host takes the same road from the match scene it follows.
TEST_F(SearchTest, TheSeriesHostLoadsTheNextMatchAndUnloadsItself) {
  RegisterPlayoffSeriesScene();
  log.clear();
  MainSceneLoader::ChangeScene(PlayoffSeriesSceneName);
  StepSeconds(2);
  std::vector<std::string> road;
  // Keeps the log from the series scene's own load onwards, so the unloading of whatever came
  // before it does not affect the comparison.
  for (const std::string& entry : log)
    if (entry == PlayoffSeriesSceneName || !road.empty()) road.push_back(entry);
  EXPECT_EQ(road, (std::vector<std::string>{PlayoffSeriesSceneName, GameSceneName, FixtureCourt,
                                            "-" + std::string(PlayoffSeriesSceneName)}));
}

}  // namespace
}  // namespace slamvik::testing
