// The scene switch: the match requests and what they store, overlapping requests, the return
// to the menu, the unload of a host scene, and the court queue.

#include "src/shell/loading_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "src/shell/game_settings.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/shell/scene_flow_fixture.h"

namespace slamvik::testing {
namespace {

using GameType = Utility_PlayerPrefs::GameType;

// Adds no fields, so the tests tell courts apart by pointer; the name set on harbour in SetUp
// serves only the log or a maintainer reading it.
struct Court final : Asset {};
// Stands in for a mini-game asset. Its court text is what the courtOfMiniGame hook compares, so a
// value other than "Harbourside" leads to a null court.
struct Game final : Asset {
  std::string court;
};

class LoadingManagerTest : public SceneFlowTest {
 protected:
  // Installs the catalogue hooks before the menu scene loads, then looks up the manager and the
  // settings, which the tests use through raw pointers. The log is emptied last, so a test sees
  // only the scene changes it causes itself.
  void SetUp() override {
    SceneFlowTest::SetUp();
    harbour->name = "Harbourside";
    // The cast gives null for an asset that is not a Game, and the test of game before its court
    // keeps that case from being dereferenced. The lambda holds the fixture's this pointer.
    LoadingManager::catalogue.courtOfMiniGame = [this](const Asset& a) -> std::shared_ptr<Asset> {
      auto* game = dynamic_cast<const Game*>(&a);
      return game && game->court == "Harbourside" ? harbour : nullptr;
    };
    // A fixed order in place of a random one, so the queue test can expect exactly 3, 1, 2.
    LoadingManager::catalogue.shuffleCourtIds = [] { return std::vector<int>{3, 1, 2}; };
    SceneManager::LoadScene(MenuSceneName);
    manager = LoadingManager::Current();
    settings = GameSettings::Current();
    log.clear();
  }
  void TearDown() override {
    // The catalogue is static and outlives the fixture, while its court hook captured this.
    // Emptying it here keeps a later test from calling into a destroyed fixture.
    LoadingManager::catalogue = {};
    SceneFlowTest::TearDown();
  }
  std::shared_ptr<Court> harbour = std::make_shared<Court>();
  LoadingManager* manager = nullptr;
  GameSettings* settings = nullptr;
};

TEST_F(LoadingManagerTest, EachMatchRequestStoresItsKeysAndGoesThroughLoadGame) {
  auto prefab = std::make_shared<Template>("ShootOut", nullptr);
  auto known = std::make_shared<Game>();
  known->court = "Harbourside";
  auto unknown = std::make_shared<Game>();
  unknown->court = "Atlantis";
  struct Case {
    const char* kind;
    std::function<void()> request;
    GameType type;
    std::shared_ptr<Asset> court;  // expected under "GAMEPLAY LEVEL"
    bool miniGame;
  };
  // A court distinct from harbour. The league request takes no court and must leave this one in
  // place, while the other four requests must replace it.
  auto other = std::make_shared<Court>();
  std::vector<Case> cases{
      {"league", [&] { manager->LoadGame(); }, GameType::League, other, false},
      {"tournament", [&] { manager->LoadTournamentGame(harbour); }, GameType::Tournament, harbour, false},
      {"championship", [&] { manager->LoadChampionshipGame(harbour); }, GameType::Championship, harbour, false},
      {"mini-game", [&] { manager->LoadMiniGame(prefab, known); }, GameType::MiniGame, harbour, true},
      {"mini-game, unknown court", [&] { manager->LoadMiniGame(prefab, unknown); }, GameType::MiniGame, nullptr, true},
  };
  // Each pass starts again from the menu with emptied settings, so a key found afterwards was
  // written by this request or by the seeding line below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SceneManager::LoadScene(MenuSceneName);
    settings->Ints.clear();
    settings->DataAssets.clear();
    settings->SceneObjects.clear();
    settings->SetDataAsset(GameSettings::GameplayLevelKey, other);  // the court menu's league court
    // The manager survives the scene load, and the pass before ends with the flag still up.
    // Without this reset the next request would be dropped as overlapping.
    manager->loading = false;
    c.request();
    EXPECT_TRUE(manager->loading);
    EXPECT_EQ(manager->gameType, static_cast<int>(c.type));
    EXPECT_EQ(settings->GetInt(GameSettings::GameTypeKey), static_cast<int>(c.type));
    EXPECT_EQ(settings->GetDataAsset(GameSettings::GameplayLevelKey), c.court);
    // A null court reads the same whether the key is missing or holds nothing. The count separates
    // the two: for the unknown court the old value must be overwritten by an empty one, not left
    // or erased.
    EXPECT_EQ(settings->DataAssets.count(GameSettings::GameplayLevelKey), 1u) << "the key is there, maybe empty";
    if (c.miniGame) {
      EXPECT_NE(settings->GetDataAsset(GameSettings::MiniGameKey), nullptr);
      EXPECT_EQ(settings->GetSceneTemplate(GameSettings::MiniGamePrefabKey), prefab);
    }
    // A full transition takes 0.2 s of wipe and 0.3 s of logo. These 0.2 s are too short for that,
    // so the check passes only if both are skipped.
    StepSeconds(0.2f);
    EXPECT_TRUE(Loaded(LoadGameSceneName)) << "the menu's overlay covers already: the load comes at once";
    EXPECT_TRUE(manager->loading) << "until the host scene is finished";
  }
}

TEST_F(LoadingManagerTest, ASecondRequestWhileLoadingDoesNothing) {
  manager->LoadTournamentGame(harbour);
  manager->LoadGame();
  // With the flag up the null arguments have no effect; the stored game type is still the
  // tournament's.
  manager->LoadMiniGame(nullptr, nullptr);
  EXPECT_EQ(settings->GetInt(GameSettings::GameTypeKey), static_cast<int>(GameType::Tournament));
  manager->LoadMenu();
  // Thirty frames are half a second, enough for the single accepted load and for a wrongly queued
  // second one to show up in the log count.
  Step(30);
  EXPECT_TRUE(Loaded(LoadGameSceneName));
  EXPECT_FALSE(Loaded(MenuSceneName)) << "the menu request was dropped too";
  EXPECT_EQ(std::count(log.begin(), log.end(), LoadGameSceneName), 1);
}

// The flag clears as soon as the menu load starts, before the menu is there.
TEST_F(LoadingManagerTest, TheMenuReturnClearsTheFlagAsSoonAsItsLoadStarts) {
  // The menu must not be loaded at the start, or its later arrival could not be told from its
  // having been there all along.
  SceneManager::LoadScene("Target");
  int requested = 0;
  // The event is static and the lambda refers to a local counter, so the connection has to end
  // with this scope.
  ScopedConnection c = LoadingManager::MenuRequested.Subscribe([&] { ++requested; });
  manager->LoadMenu();
  EXPECT_TRUE(manager->loading);
  EXPECT_EQ(requested, 1);
  // The limit of ten frames turns a flag that never clears into a failed check instead of an
  // endless loop.
  for (int frame = 0; frame < 10 && manager->loading; ++frame) Step();
  EXPECT_FALSE(manager->loading);
  EXPECT_FALSE(Loaded(MenuSceneName)) << "an asynchronous load: not yet";
  manager->LoadGame();
  EXPECT_TRUE(manager->loading) << "a match request is taken while the menu loads";
  Step(10);
  EXPECT_TRUE(Loaded(MenuSceneName));
}

TEST_F(LoadingManagerTest, FinishingAHostSceneClearsTheFlagOnceItIsGone) {
  // The flag is raised by hand here because no request was made; FinishLoading is tested on its
  // own.
  manager->loading = true;
  manager->FinishLoading("NotLoaded");
  EXPECT_FALSE(manager->loading) << "a scene that is not loaded ends at once";

  // Additive keeps the menu loaded, so the host scene can be unloaded while another scene remains.
  SceneManager::LoadScene(LoadGameSceneName, LoadSceneMode::Additive);
  manager->loading = true;
  manager->FinishLoading(LoadGameSceneName);
  EXPECT_TRUE(manager->loading);
  // The first frame's check still finds the scene, which is unloaded later in that same frame.
  // Only the second frame's check finds it gone, so the flag falls one frame after the unload.
  Step();
  EXPECT_FALSE(Loaded(LoadGameSceneName));
  EXPECT_TRUE(manager->loading) << "checked at the end of the frame, before the unload";
  Step();
  EXPECT_FALSE(manager->loading);
}

// A close while the overlay's load of "LoadGame" is pending used to leave the flag set for
// good, and every later request was dropped.
TEST_F(LoadingManagerTest, AnOverlayCloseThatDropsTheMatchLoadClearsTheFlag) {
  // The menu's overlay starts out covering, and a request would then load at once. It has to be
  // closed first so that a load can be pending at all; 0.6 s outlasts the 0.5 s of the close.
  MainSceneLoader::Current()->CloseScenetransition();
  StepSeconds(0.6f);
  manager->LoadGame();
  Step(3);  // the wipe is under way
  EXPECT_TRUE(MainSceneLoader::Current()->loading);
  // No frame is stepped before the next check: the close itself must reach the manager's flag
  // within the call.
  MainSceneLoader::Current()->CloseScenetransition();
  EXPECT_FALSE(manager->loading);
  StepSeconds(1);
  EXPECT_FALSE(Loaded(LoadGameSceneName));
  manager->LoadGame();
  EXPECT_TRUE(manager->loading) << "requests are taken again";
  StepSeconds(1);
  EXPECT_TRUE(Loaded(LoadGameSceneName));
}

TEST_F(LoadingManagerTest, TheCourtQueueRoundTripsAndSkipsBadEntries) {
  manager->LoadLevelQueue();  // none stored: a new shuffled queue
  EXPECT_EQ(manager->levelQueue, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Preferences::GetString(LoadingManager::LevelQueueKey), "3,1,2");
  // Changes only the list in memory. The next load must discard it and read the stored text again.
  manager->levelQueue = {7};
  manager->LoadLevelQueue();
  EXPECT_EQ(manager->levelQueue, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(manager->levelQueueCSV, "3,1,2");

  std::vector<std::string> errors;
  // The errors below are expected, so they are kept off the console and collected through the
  // subscription instead.
  Log::SetEchoToStderr(false);
  ScopedConnection c = Log::OnMessage().Subscribe([&](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) errors.push_back(text);
  });
  // Five fields: 3 and 2 are kept, x is an error, the empty field is skipped silently, and
  // 99999999999 is an error because it exceeds 2147483647. That gives two numbers and two errors.
  Preferences::SetString(LoadingManager::LevelQueueKey, "3,x,,2,99999999999");
  manager->LoadLevelQueue();
  Log::SetEchoToStderr(true);
  EXPECT_EQ(manager->levelQueue, (std::vector<int>{3, 2}));
  EXPECT_EQ(errors.size(), 2u) << "'x' and the number past 32 bits";
  // Saving writes the list to the preferences but leaves levelQueueCSV at the text of the last
  // load, so the two differ afterwards.
  manager->levelQueue = {5, 4};
  manager->SaveLevelQueue();
  EXPECT_EQ(manager->levelQueueCSV, "3,x,,2,99999999999");
  EXPECT_EQ(Preferences::GetString(LoadingManager::LevelQueueKey), "5,4");
  EXPECT_EQ(JoinLevelQueue({}), "");
  // Empty text gives an empty list, so an empty queue survives being joined and parsed again.
  EXPECT_EQ(ParseLevelQueue(""), std::vector<int>{});
}

TEST_F(LoadingManagerTest, OneInstanceIsKeptAcrossLoads) {
  EXPECT_EQ(manager->gameObject().name(), "(singleton) LoadingManager");
  SceneManager::LoadScene("Target");
  EXPECT_EQ(LoadingManager::Current(), manager);
  // A second component made by hand must give way to the first. One frame is stepped before
  // counting, and the pointer check shows which of the two stayed.
  GameObject::Create("Another")->AddComponent<LoadingManager>();
  Step();
  EXPECT_EQ(FindObjectsOfType<LoadingManager>().size(), 1u);
  EXPECT_EQ(LoadingManager::Current(), manager);
}

}  // namespace
}  // namespace slamvik::testing
