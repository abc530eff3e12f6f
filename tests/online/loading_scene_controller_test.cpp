// The least host of "LoadGame" on fixture match scenes: the match scenes are loaded one after
// the other, each held at 0.9, then activated together in order, and the host unloads itself;
// an abort while a load is held gives the league fee back and reaches the menu.

#include "src/online/loading_scene_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "src/competitions/playoff_series_controller.h"
#include "src/competitions/rematch_controller.h"
#include "src/match/match_scenes.h"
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

constexpr const char* FixtureCourt = "HostTestCourt";

class LoadGameHostTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    SceneManager::Register(MenuSceneName, 0, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register(GameSceneName, -1, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register(FixtureCourt, -1, [](Scene&) { GameObject::Create("Floor"); });
    RegisterLoadGameScene();
    loaded = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) { log.push_back(s->name()); });
    unloaded = SceneManager::sceneUnloaded().Subscribe([this](Scene* s) { log.push_back("-" + s->name()); });
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    court->ShortCode = FixtureCourt;
    court->EntryFee = 50;
    GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
    SceneManager::LoadScene(MenuSceneName);
    log.clear();
    LoadingManager::Current()->LoadGame();
    Step(2);  // the menu's overlay covers: "LoadGame" comes at the end of the first frame
    ASSERT_TRUE(SceneManager::GetSceneByName(LoadGameSceneName));
    host = FindObjectOfType<LoadingSceneController>();
    ASSERT_TRUE(host);
  }
  void TearDown() override {
    loaded.Disconnect();
    unloaded.Disconnect();
    RuntimeTest::TearDown();
  }
  // Frames until the first load is held at 0.9: a real second of search, then the overlay.
  void RunToTheFirstHold() {
    for (int frame = 0; frame < 200 && host->loads().empty(); ++frame) Step();
    ASSERT_EQ(host->loads().size(), 1u);
    Step(3);
  }
  std::shared_ptr<Level> court = std::make_shared<Level>();
  MainGameDataHolder* holder = nullptr;
  Ref<LoadingSceneController> host;
  std::vector<std::string> log;
  ScopedConnection loaded, unloaded;
};

TEST_F(LoadGameHostTest, TheMatchScenesLoadHeldInOrderThenActivateAndTheHostUnloads) {
  EXPECT_FALSE(MainSceneLoader::Current()->loading);
  RunToTheFirstHold();
  EXPECT_FLOAT_EQ(host->loads()[0]->progress(), 0.9f);
  Step();
  ASSERT_EQ(host->loads().size(), 2u) << "the court's load starts once the first is held";
  EXPECT_FALSE(SceneManager::GetSceneByName(GameSceneName)) << "held";
  GameObject* camera = host->mainCamera;
  GameObject* canvas = host->canvas;
  EXPECT_TRUE(camera->activeSelf());
  for (int frame = 0; frame < 10 && !SceneManager::GetSceneByName(GameSceneName); ++frame) Step();
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_FALSE(GameObject::Find("EventSystem")) << "its object is off";
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"-Menu", "LoadGame", "Gamescene", FixtureCourt, "-LoadGame"}));
  EXPECT_FALSE(LoadingManager::Current()->loading);
}

TEST_F(LoadGameHostTest, AnAbortWhileALoadIsHeldRefundsTheLeagueFeeOnceAndReachesTheMenu) {
  RunToTheFirstHold();
  int coins = holder->ProfileData->userProfile->currentCoins;
  host->Abort();
  host->Abort();
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, coins + 50);
  StepSeconds(0.5f);
  EXPECT_TRUE(SceneManager::GetSceneByName(MenuSceneName));
  EXPECT_FALSE(SceneManager::GetSceneByName(LoadGameSceneName));
  EXPECT_EQ(std::count(log.begin(), log.end(), GameSceneName), 0) << "the held load was cancelled";
  EXPECT_FALSE(LoadingManager::Current()->loading);
  StepSeconds(0.5f);
  EXPECT_EQ(std::count(log.begin(), log.end(), GameSceneName), 0);
}

TEST_F(LoadGameHostTest, OnlyALeagueMatchGetsItsFeeBack) {
  GameSettings::Current()->SetInt(GameSettings::GameTypeKey,
                                  static_cast<int>(Utility_PlayerPrefs::GameType::Tournament));
  int coins = holder->ProfileData->userProfile->currentCoins;
  host->Abort();
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, coins) << "a tournament match took no court fee";
}

// The series and rematch hosts take the same road from the match scene they follow.
TEST_F(LoadGameHostTest, TheSeriesAndRematchHostsLoadTheNextMatchAndUnloadThemselves) {
  RegisterPlayoffSeriesScene();
  RegisterRematchScene();
  for (const char* hostScene : {PlayoffSeriesSceneName, RematchSceneName}) {
    SCOPED_TRACE(hostScene);
    log.clear();
    MainSceneLoader::ChangeScene(hostScene);
    StepSeconds(2);
    std::vector<std::string> road;  // what happened from the host's load on
    for (const std::string& entry : log)
      if (entry == hostScene || !road.empty()) road.push_back(entry);
    EXPECT_EQ(road, (std::vector<std::string>{hostScene, GameSceneName, FixtureCourt, "-" + std::string(hostScene)}));
    EXPECT_TRUE(SceneManager::GetSceneByName(GameSceneName));
    EXPECT_FALSE(SceneManager::GetSceneByName(hostScene));
  }
}

}  // namespace
}  // namespace slamvik::testing
