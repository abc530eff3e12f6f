/*
 * Checks how the profile holder starts, loads, restores, saves and grants items, with the tests
 * playing the server's part by raising DataManager's static events themselves. The fixture counts
 * what comes back out as events, while the tests compare the holder's memory with the files in the
 * data folder. A test that needs a login first builds the provider, popup and login screen, then
 * starts the holder, and after that raises a reply or presses a popup button. Raised events are
 * expected to act at once, but the end of initialisation needs simulated time to pass.
 * FreshRuntime stands for a restart: the files stay, and the objects have to be made again.
 */
#include "src/profile/main_game_data_holder.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "src/online/data_manager.h"
#include "src/online/geo_location.h"
#include "src/online/login_manager.h"
#include "src/online/profile_backup_manager.h"
#include "src/online/server_data_popup.h"
#include "src/profile/game_result_tracker.h"
#include "src/profile/save_data.h"
#include "src/profile/save_file_formats.h"
#include "src/shell/ad_manager.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

// Counts the static profile events and the data layer's requests.
class HolderTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Own(MainGameDataHolder::OnProfileDataLoaded.Subscribe([this] { ++loaded; }));
    Own(DataManager::OnLogin.Subscribe([this](const std::string& id) { logins.push_back(id); }));
    Own(DataManager::OnRequestNotifications.Subscribe([this] { ++notificationRequests; }));
    Own(LoginManager::OnLoginSuccess.Subscribe([this] { ++loginsFinished; }));
  }
  void TearDown() override {
    // Handlers added inside a test capture that test's local variables, which are gone by the time
    // this runs. The connections therefore go before the base teardown, so that an event raised
    // there cannot reach them.
    connections.clear();
    ProfileTest::TearDown();
  }
  // Keeps a subscription alive until TearDown. A connection that should end sooner, such as one
  // made per loop pass, is held in a local ScopedConnection instead.
  void Own(ScopedConnection c) { connections.emplace_back(std::move(c)); }

  // A data provider for the login, and the popup and login screen of the menu scene.
  void AddLoginScene() {
    // Needs a current DataManager, which is used here without a null check. The tests call this
    // before StartedHolder, and again after each FreshRuntime that is followed by another login.
    auto* provider = GameObject::Create("Provider")->AddComponent<DataProvider>();
    provider->playerPrefsDeviceID = "device-1";
    // Deletion replies carry a user id, and this is the one that counts as the player's own. The
    // tests raise 1 for a matching reply and 2 for somebody else's.
    provider->userId = 1;
    DataManager::Current()->DataProviders = {provider};
    DataManager::Current()->CurrentDataProvider = provider;
    popup = GameObject::Create("ServerDataPopup")->AddComponent<ServerDataPopup>();
    login = GameObject::Create("Login")->AddComponent<LoginManager>();
  }
  // A valid backup text: a named user at level 7 with a team, a player, a pack whose timer
  // runs and one whose timer has not started.
  static std::string ServerCopy(const std::string& name) {
    OfflineProfileData p;
    p.userProfile->userName = name;
    // The level's text is also a search target: the damaged-copy test looks for ",7," in the
    // result. A change here has to be made there as well.
    p.userProfile->userLevel = 7;
    p.userProfile->currentCoins = 1234;
    p.userPlayers[1] = UserPlayer::CreateInstance(ItemCollection::Current()->GetPlayer(1), 3, 2);
    p.unlockedJerseys = {1, 2};
    // Pack 2 is listed before pack 1, yet the restore test finds pack 1 in the first slot and pack
    // 2 in the second. The order given here is not the order of the restored slots.
    p.userChests = {UserChest::CreateUserChest(2, "05/04/2026 12:00:00"), UserChest::CreateUserChest(1, "")};
    p.userTeam = UserTeam::CreateUserTeam();
    p.userTeam->playerOne.Player = 1;
    p.userTeam->TeamJersey = 2;
    return SaveData::ProfileDataToCSV(p);
  }

  std::vector<ScopedConnection> connections;
  int loaded = 0;
  int notificationRequests = 0;
  int loginsFinished = 0;
  std::vector<std::string> logins;
  // Both pointers stay null until AddLoginScene runs, and each further call points them at new
  // components. The fixture does not delete them.
  ServerDataPopup* popup = nullptr;
  LoginManager* login = nullptr;
};

TEST_F(HolderTest, CreationBuildsThePathsAndABlankProfile) {
  MainGameDataHolder* holder = NewHolder();
  EXPECT_EQ(MainGameDataHolder::Current(), holder);
  EXPECT_EQ(holder->profileFilePath, PathOf("/UserProfile.json"));
  EXPECT_EQ(holder->kitsFilePath, PathOf("/UserKits.csv"));
  EXPECT_EQ(holder->goldenRewardSetPath, PathOf("/GoldRewardSet.csv"));
  EXPECT_EQ(holder->cupResultsPath, PathOf("/CupResults.csv"));
  EXPECT_EQ(holder->ProfileData->userProfile->userLevel, 1);
  ASSERT_NE(holder->gameSettings(), nullptr);
  EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), 1);
  // Building the holder is not enough to initialise it; that comes a second after a profile load,
  // as the next test shows.
  EXPECT_FALSE(holder->Initialised());
}

// Follows a new player from start to readiness: no local record, a login, a blank reply, a blank
// profile, and one second later the request for notifications.
TEST_F(HolderTest, FirstStartWithAnEmptyServerReplyStartsABlankProfile) {
  AddLoginScene();
  // The advert choice is stored outside the profile, so a blank profile has to pick it up from
  // here. The 2 comes back below as targetedAds.
  Utility_PlayerPrefs::SaveIntMD5(Utility_PlayerPrefs::USER_TARGETED_ADS, 2);
  // Three players per team is more than a level 1 profile has unlocked, so starting the blank
  // profile must put the stored size back to 1.
  Preferences::SetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM, 3);
  MainGameDataHolder* holder = StartedHolder();
  EXPECT_EQ(loaded, 0) << "no local profile: nothing loads at start";
  EXPECT_EQ(logins, std::vector<std::string>{"device-1"}) << "the login goes at the end of the first frame";

  // A reply of nothing but spaces counts as no profile, though the text itself is kept unchanged
  // in serverProfileData.
  DataManager::OnProfileReceived.Raise("   ");
  EXPECT_EQ(holder->serverProfileData, "   ");
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(holder->ProfileData->userProfile->userLevel, 1);
  EXPECT_EQ(holder->ProfileData->userProfile->targetedAds, 2);
  EXPECT_EQ(Preferences::GetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM), 1);
  EXPECT_FALSE(popup->showPopup);
  EXPECT_FALSE(holder->Initialised());
  // The two steps lie on either side of the one-second wait: 0.9 s is too early, and 0.9 + 0.2 =
  // 1.1 s is past it.
  StepSeconds(0.9f);
  EXPECT_FALSE(holder->Initialised());
  EXPECT_EQ(notificationRequests, 0);
  StepSeconds(0.2f);
  EXPECT_TRUE(holder->Initialised()) << "a second after the load";
  EXPECT_EQ(notificationRequests, 1);
}

TEST_F(HolderTest, AServerReplyIsOfferedOnlyWhenItHasThreeSections) {
  struct Case {
    const char* what;
    std::string reply;
    bool offered;
  };
  // The offer depends on the number of parts, not on whether they can be read. "Ann,1,2#x#y" makes
  // three parts and is offered although x and y mean nothing, while "Ann§a§b§c" makes four and is
  // refused.
  const Case cases[] = {
      {"a valid copy", ServerCopy("Ann"), true}, {"three parts at # and none at the section mark", "Ann,1,2#x#y", true},
      {"two sections", "Ann,1§x", false},        {"no sections", "Ann,1,2,3", false},
      {"four sections", "Ann§a§b§c", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRuntime();
    // The count belongs to the fixture and not to the runtime, so FreshRuntime leaves it alone and
    // each case has to clear it.
    loaded = 0;
    AddLoginScene();
    MainGameDataHolder* holder = StartedHolder();
    DataManager::OnProfileReceived.Raise(c.reply);
    EXPECT_EQ(popup->showPopup, c.offered);
    EXPECT_EQ(loaded, c.offered ? 0 : 1) << "a malformed copy starts the blank profile; a valid one waits for the user";
    if (c.offered) {
      EXPECT_EQ(popup->userNameText, "Ann");
    }
    // This is longer than the one-second wait, so an offered copy that is still not initialised is
    // waiting for the user's choice and not for the timer.
    StepSeconds(1.5f);
    EXPECT_EQ(holder->Initialised(), !c.offered);
  }
}

TEST_F(HolderTest, ALocalProfileStaysInForceWhateverTheServerSends) {
  AddLoginScene();
  UserProfile local;
  local.userName = "Local";
  local.userLevel = 0;  // a damaged level reads as 1
  local.currentCoins = 40;
  // Written before the holder starts, because the start is when a local record is looked for and
  // loaded.
  WriteEncrypted("/UserProfile.json", WriteJson(local));
  MainGameDataHolder* holder = StartedHolder();
  EXPECT_EQ(loaded, 1) << "loaded when the menu scene starts";
  EXPECT_EQ(holder->ProfileData->userProfile->userName, "Local");
  EXPECT_EQ(holder->ProfileData->userProfile->userLevel, 1);

  std::string copy = ServerCopy("Ann");
  DataManager::OnProfileReceived.Raise(copy);
  // The reply is still remembered, but with a local record in force it neither opens the popup nor
  // causes a second load, and the 40 coins stay.
  EXPECT_EQ(holder->serverProfileData, copy);
  EXPECT_FALSE(popup->showPopup);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 40);
}

TEST_F(HolderTest, TakingTheServersCopyReplacesTheLocalFilesOnlyOnceItHasRead) {
  AddLoginScene();
  Log::SetEchoToStderr(false);
  WriteEncrypted("/UserPlayers.csv", "3_1_5_0");  // files of an earlier run, without a profile record
  WriteEncrypted("/UserJerseys.csv", "9");
  MainGameDataHolder* holder = StartedHolder();

  // Three sections, so it is offered, but the profile section's numbers are damaged.
  std::string damaged = ServerCopy("Ann");
  // Changing ",7," to ",x," spoils the level but leaves the three sections, so the copy passes the
  // offer check and fails when it is read. If ",7," were not in the text, replace would throw
  // std::out_of_range.
  damaged.replace(damaged.find(",7,"), 3, ",x,");
  DataManager::OnProfileReceived.Raise(damaged);
  ASSERT_TRUE(popup->showPopup);
  popup->BTN_LoadServerProfile();
  EXPECT_TRUE(FileExists("/UserPlayers.csv")) << "nothing is deleted for a copy that does not read";
  EXPECT_EQ(holder->ProfileData->unlockedJerseys, std::vector<int>{9}) << "the local files are loaded instead";
  EXPECT_EQ(holder->ProfileData->userPlayers.count(3), 1u);
  // The login finishes even when the chosen copy cannot be read, so the player is not left
  // waiting. The good copy below brings the count to 2.
  EXPECT_EQ(loginsFinished, 1);

  DataManager::OnProfileReceived.Raise(ServerCopy("Ann"));
  ASSERT_TRUE(popup->showPopup) << "still no local record: the good copy is offered";
  popup->BTN_LoadServerProfile();
  EXPECT_EQ(holder->ProfileData->userProfile->userName, "Ann");
  EXPECT_EQ(holder->ProfileData->userProfile->userLevel, 7);
  EXPECT_EQ(holder->ProfileData->unlockedJerseys, (std::vector<int>{1, 2}));
  EXPECT_EQ(holder->ProfileData->userPlayers.count(3), 0u) << "the earlier run's players are gone";
  // Read from disk and not from memory, which shows that the restore has also written the new
  // profile record.
  EXPECT_EQ(ReadJson<UserProfile>(ReadBack("/UserProfile.json")).currentCoins, 1234);
  ASSERT_TRUE(FileExists("/Chest2.json")) << "the restore writes the pack slots too";
  const auto& slots = holder->ProfileData->userChests;
  ASSERT_EQ(slots.size(), 2u) << "an unlock time's own \":\" does not split it into slots";
  EXPECT_EQ(slots[0]->PackId, 1);
  EXPECT_FALSE(slots[0]->Unlocking) << "the slot whose timer had not started is kept";
  EXPECT_EQ(slots[1]->PackId, 2);
  EXPECT_EQ(slots[1]->UnlocksAt, "05/04/2026 12:00:00");
  EXPECT_TRUE(slots[1]->Unlocking);
  EXPECT_EQ(holder->ProfileData->userTeam->playerOne.Player, 1);
  EXPECT_EQ(loginsFinished, 2);
}

TEST_F(HolderTest, DeletingTheServersCopyStartsTheLoginAgain) {
  AddLoginScene();
  MainGameDataHolder* holder = StartedHolder();
  // Written after the start, so the holder has not loaded it. What is tested is whether the
  // deletion removes the file.
  WriteEncrypted("/UserJerseys.csv", "9");
  std::vector<int> deletes;
  Own(DataManager::OnDeleteProfile.Subscribe([&] { deletes.push_back(1); }));
  DataManager::OnProfileReceived.Raise(ServerCopy("Ann"));
  popup->BTN_DeleteServerProfile();
  // The button does no more than send the request. The local files and the popup change when the
  // deletion reply for the player's own id arrives.
  EXPECT_EQ(deletes.size(), 1u);
  DataManager::OnProfileDeleted.Raise(1);
  EXPECT_FALSE(popup->showPopup);
  EXPECT_FALSE(FileExists("/UserJerseys.csv"));
  EXPECT_EQ(logins.size(), 2u) << "logged in again";
  // With the server's copy gone, the second login gets an empty reply, and this is the first load
  // of the test.
  DataManager::OnProfileReceived.Raise("");
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(holder->ProfileData->unlockedJerseys.empty());
}

// A deletion reply needs two things to take effect: the popup must have asked for it, and the id
// must be the player's. The first reply here has the right id but no request, the second a request
// but the wrong id.
TEST_F(HolderTest, ADeletionThePopupDidNotAskForLeavesTheLocalFiles) {
  AddLoginScene();
  StartedHolder();
  WriteEncrypted("/UserJerseys.csv", "9");
  DataManager::OnProfileDeleted.Raise(1);  // nobody asked
  EXPECT_TRUE(FileExists("/UserJerseys.csv"));
  DataManager::OnProfileReceived.Raise(ServerCopy("Ann"));
  popup->BTN_DeleteServerProfile();
  DataManager::OnProfileDeleted.Raise(2);  // another user's
  EXPECT_TRUE(FileExists("/UserJerseys.csv"));
  EXPECT_TRUE(popup->showPopup);
  EXPECT_EQ(logins.size(), 1u) << "no second login";
}

TEST_F(HolderTest, ThePopupOpensOnceTheLoginHasFinished) {
  AddLoginScene();
  StartedHolder();
  DataManager::OnProfileReceived.Raise(ServerCopy("Ann"));
  EXPECT_TRUE(popup->showPopup);
  // showPopup says that there is a copy to offer, and panelOpen that the panel is on screen. The
  // second follows only after the login screen has finished.
  EXPECT_FALSE(popup->panelOpen);
  login->FinishLogin(false);
  EXPECT_TRUE(popup->panelOpen);
}

TEST_F(HolderTest, LevelsUnlockTeamSizesAndTheStoredSizeNeedsThem) {
  struct Case {
    int level;
    int unlocked;
  };
  for (Case c : {Case{1, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3}}) {
    FreshRuntime();
    UserProfile record;
    record.userLevel = c.level;
    WriteEncrypted("/UserProfile.json", WriteJson(record));
    Preferences::SetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM, 3);
    MainGameDataHolder* holder = StartedHolder();
    EXPECT_EQ(holder->playersUnlocked, c.unlocked) << c.level;
    // A stored size above the unlocked one falls back to 1 and not to the largest allowed. At
    // level 5 two players are unlocked and 3 is stored, so the team size becomes 1.
    EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), c.unlocked == 3 ? 3 : 1) << c.level;
  }
  // Carries on with the holder of the last case, at level 10 with all three sizes unlocked and a
  // team size of 3.
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  holder->ProfileData->userProfile->userLevel = 1;
  holder->UpdatePlayersUnlocked();
  EXPECT_EQ(holder->playersUnlocked, 3) << "never lowered";
  // The bonus follows the chosen team size and not the level, which has just been set to 1: three
  // players give 15, two give 10 and one gives 0.
  EXPECT_EQ(holder->GetBonus(), 15);
  holder->SetPlayersPerTeamGameSettings(2);
  EXPECT_EQ(holder->GetBonus(), 10);
  EXPECT_EQ(Preferences::GetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM), 2);
  holder->SetPlayersPerTeamGameSettings(1);
  EXPECT_EQ(holder->GetBonus(), 0);
}

TEST_F(HolderTest, TheMenuSceneMetAgainKeepsTheFirstHolderWhichReloadsThePackSlots) {
  // Each load of this scene makes another holder, which is what creates the duplicate on the
  // second visit.
  SceneManager::Register("Menu", 0,
                         [](Scene&) { GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>(); });
  SceneManager::LoadScene("Menu");
  MainGameDataHolder* first = MainGameDataHolder::Current();
  ASSERT_NE(first, nullptr);
  WriteEncrypted("/UserProfile.json", WriteJson(UserProfile{}));
  Step();
  // Changed in memory without a save. If the second visit read the profile file again, the 77
  // would be lost.
  first->ProfileData->userProfile->currentCoins = 77;
  UserChest chest;
  chest.PackId = 3;
  // Put straight on disk, behind the holder's back, so it can reach userChests only if the slots
  // are read again on the second visit.
  WriteEncrypted("/Chest1.json", WriteJson(chest));

  SceneManager::LoadScene("Menu");
  Step();
  EXPECT_EQ(MainGameDataHolder::Current(), first);
  EXPECT_EQ(FindObjectsOfType<MainGameDataHolder>().size(), 1u) << "the second holder removed itself";
  EXPECT_EQ(first->ProfileData->userProfile->currentCoins, 77);
  ASSERT_EQ(first->ProfileData->userChests.size(), 1u);
  EXPECT_EQ(first->ProfileData->userChests[0]->PackId, 3);
  DataManager::OnProfileReceived.Raise("");
  EXPECT_EQ(first->serverProfileData, "") << "the first holder still hears the data manager";
}

TEST_F(HolderTest, EventsFollowTheirFireEventRule) {
  MainGameDataHolder* holder = NewHolder();
  OfflineProfileData& p = *holder->ProfileData;
  p.userTournament = UserTournament::CreateUserTournament("05/04/2026 12:00:00");
  p.userSeasonPass = std::make_unique<UserSeasonPass>();
  p.userChampionship = std::make_unique<UserChampionship>();
  // Ties an event to its saver and loader so that one loop can check all three kinds. The bool
  // passed to save says whether the event is raised.
  struct Case {
    const char* what;
    Event<>& event;
    std::function<void(bool)> save;
    std::function<void()> load;
  };
  Case cases[] = {
      {"tournament", holder->OnUserTournamentUpdated, [&](bool f) { holder->SaveUserTournament(f); },
       [&] { holder->LoadUserTournament(); }},
      {"season pass", holder->OnSeasonPassUpdated, [&](bool f) { holder->SaveSeasonPass(f); },
       [&] { holder->LoadSeasonPass(); }},
      {"championship", holder->OnUserChampionshipUpdated, [&](bool f) { holder->SaveUserChampionship(f); },
       [&] { holder->LoadUserChampionship(); }},
  };
  for (Case& c : cases) {
    // Counts up through the three steps: still 0 after save(false), 1 after save(true), and 2
    // after the load, which raises the event without being asked.
    int raised = 0;
    ScopedConnection sub = c.event.Subscribe([&] { ++raised; });
    c.save(false);
    EXPECT_EQ(raised, 0) << c.what;
    c.save(true);
    EXPECT_EQ(raised, 1) << c.what;
    c.load();
    EXPECT_EQ(raised, 2) << c.what << ": the loader raises it";
  }
  int chests = 0, rewards = 0, notifications = 0, tournamentRewards = 0;
  Own(MainGameDataHolder::OnUserChestsUpdated.Subscribe([&] { ++chests; }));
  Own(MainGameDataHolder::OnRewardChestsUpdated.Subscribe([&] { ++rewards; }));
  Own(MainGameDataHolder::OnNotificationsUpdated.Subscribe([&] { ++notifications; }));
  Own(holder->OnTournamentRewardsUpdated.Subscribe([&] { ++tournamentRewards; }));
  // With the whole folder gone, the load finds no files at all, and listeners must still be told
  // so that they can refresh.
  std::filesystem::remove_all(dataDir);
  holder->LoadProfile();
  EXPECT_EQ(chests, 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(tournamentRewards, 1) << "raised without files too";
  EXPECT_NE(p.userTournament, nullptr) << "without a file the running tournament is left as it is";
  EXPECT_EQ(holder->ProfileData->userChampionship, nullptr) << "without a file no championship runs";
  holder->RefreshChest();
  EXPECT_EQ(chests, 2);
  int team = 0;
  Own(holder->OnTeamUpdated.Subscribe([&] { ++team; }));
  holder->TeamUpdated();
  EXPECT_EQ(team, 1);
  // This flag works the opposite way from the savers above: true keeps OnProfileDataLoaded quiet,
  // and leaving it out raises the event.
  holder->SaveProfileData(true);
  EXPECT_EQ(loaded, 1) << "the load announced the profile; a save with its flag does not";
  holder->SaveProfileData();
  EXPECT_EQ(loaded, 2);
}

TEST_F(HolderTest, SavesAreHandedToTheBackupQueueWhenItExists) {
  MainGameDataHolder* holder = NewHolder();
  holder->ProfileData->AddCoins(5);  // no queue yet: nothing happens
  auto* backup = GameObject::Create("Backup")->AddComponent<ProfileBackupManager>();
  holder->ProfileData->AddCoins(5);
  EXPECT_TRUE(backup->queue.empty()) << "a profile without a team is not complete enough to send";
  holder->AssignStarterTeam();
  holder->ProfileData->AddCoins(5);
  ASSERT_EQ(backup->queue.size(), 1u);
  EXPECT_TRUE(SaveData::CheckDataValidity(backup->queue.front()));
  holder->SaveToServer();
  EXPECT_EQ(backup->queue.size(), 1u) << "the same text is not queued twice";
}

TEST_F(HolderTest, PromoBundlesAndItemAdvertsGrantThroughTheHolder) {
  MainGameDataHolder* holder = StartedHolder();
  holder->LoadProfile();
  PromoBundle bundle;
  bundle.Coins = 500;
  // One usable id among three: 12 is granted, "x" is not a number, and 99 adds no player. A bad
  // entry is skipped without losing the rest of the bundle.
  bundle.Players = "12,x,99";
  DataManager::OnPromoBundleReceived.Raise(bundle);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 500);
  ASSERT_EQ(holder->ProfileData->userPlayers.size(), 1u);
  EXPECT_EQ(holder->ProfileData->userPlayers.at(12)->Quantity, 1);
  // A bundle marked invalid is refused as a whole, so the coins stay at 500 and do not become
  // 1000.
  bundle.Invalid = 1;
  DataManager::OnPromoBundleReceived.Raise(bundle);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 500);

  // Having an item ready is not enough. The grant also needs rewardAdRequested to be set and the
  // finished advert to be of the Item type, and the three raises below add these conditions one at
  // a time.
  holder->rewardItem = catalogue->GetJersey(5);
  AdManager::OnRewardAdCompleted.Raise(static_cast<int>(AdManager::RewardAdType::Item));
  EXPECT_TRUE(holder->ProfileData->unlockedJerseys.empty()) << "not asked for by the holder";
  holder->rewardAdRequested = true;
  AdManager::OnRewardAdCompleted.Raise(static_cast<int>(AdManager::RewardAdType::FreeCoins));
  EXPECT_TRUE(holder->rewardAdRequested) << "another advert type is not the holder's";
  AdManager::OnRewardAdCompleted.Raise(static_cast<int>(AdManager::RewardAdType::Item));
  // The request is used up by the grant, so a further completed advert needs a new one.
  EXPECT_FALSE(holder->rewardAdRequested);
  EXPECT_EQ(holder->ProfileData->unlockedJerseys, std::vector<int>{5});
  EXPECT_EQ(ReadBack("/UserJerseys.csv"), "5");
}

TEST_F(HolderTest, ADamagedServerCopyLeavesEveryLocalFileAsItWas) {
  Log::SetEchoToStderr(false);
  // The shoot-out's sets are drawn anew at every load; without them the load writes nothing.
  catalogue->MiniGameRewardBundles.clear();
  catalogue->freeMiniGameRewardSet.reset();
  catalogue->goldenMiniGameRewardSet.reset();
  MainGameDataHolder* holder = StartedHolder();
  holder->AssignStarterTeam();
  holder->ProfileData->unlockedJerseys = {3};
  holder->ProfileData->AddChest(1, false);
  holder->SetWinnings(0, 100);
  holder->SaveAllData(false);
  holder->gameResultTracker->OnGameEnd(1, 0, 21, 3);
  // Maps each file name to its raw stored text, so any added, removed or rewritten file makes two
  // snapshots differ.
  auto snapshot = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
      files[entry.path().filename().string()] = RawText("/" + entry.path().filename().string());
    return files;
  };
  const auto before = snapshot();
  // Makes sure there is enough on disk to lose; with an almost empty folder the comparisons below
  // would prove little.
  ASSERT_GE(before.size(), 10u);

  const std::string good = ServerCopy("Ann");
  auto sections = SaveFileFormats::Split(good, SaveData::SectionMark);
  ASSERT_EQ(sections.size(), 3u);
  // Damages one section per pass and leaves the other two readable, so a restore that wrote each
  // section as soon as it was read would be caught by the later passes.
  for (size_t damaged = 0; damaged < sections.size(); ++damaged) {
    auto fields = SaveFileFormats::Split(sections[damaged], ",");
    fields[damaged == 1 ? 4 : 1] = "x";  // level, the jerseys, the second player
    std::string text;
    for (size_t k = 0; k < sections.size(); ++k) {
      std::string section;
      // The k == damaged test in the loop condition means that fields are joined again for the
      // damaged section alone. In pass 1 the text is section 0, the rebuilt section 1, then
      // section 2, with a mark between them.
      for (size_t f = 0; k == damaged && f < fields.size(); ++f) section += (f ? "," : "") + fields[f];
      text += (k ? std::string(SaveData::SectionMark) : "") + (k == damaged ? section : sections[k]);
    }
    // Sets the reply directly and calls the restore itself, without the popup and its fallback to
    // the local files.
    holder->serverProfileData = text;
    EXPECT_FALSE(holder->LoadServerProfile()) << "section " << damaged;
    EXPECT_EQ(snapshot(), before) << "section " << damaged << " damaged";
    // Memory has to stay as it was too: the copy holds jerseys 1 and 2, the player owns 3.
    EXPECT_EQ(holder->ProfileData->unlockedJerseys, std::vector<int>{3});
  }
}

TEST_F(HolderTest, ServerNotificationsAreKeptOncePerIdInOrderAndWrittenAtOnce) {
  MainGameDataHolder* holder = StartedHolder();
  holder->AddLevelUpNotification(2);  // a local record, id 0
  auto record = [](int id, const std::string& data) {
    auto n = std::make_shared<UserNotification>();
    n->Id = id;
    n->Type = static_cast<int>(UserNotification::NotificationType::LeaderboardReward);
    n->Data = data;
    return n;
  };
  auto ids = [](const NotificationCollection& c) {
    std::vector<int> out;
    for (const auto& n : c.UserNotifications) out.push_back(n.Id);
    return out;
  };
  int updates = 0;
  Own(MainGameDataHolder::OnNotificationsUpdated.Subscribe([&] { ++updates; }));
  auto reward = record(7, "500");
  // The same record appears twice within one reply, giving 7, 8, 7, of which 7 and 8 are kept. The
  // next reply repeats 8 across replies and adds just 9.
  DataManager::OnUserNotificationsReceived.Raise({reward, record(8, "50"), reward});
  DataManager::OnUserNotificationsReceived.Raise({record(8, "50"), record(9, "5")});
  EXPECT_EQ(ids(*holder->Notifications), (std::vector<int>{0, 7, 8, 9})) << "id 8 in two replies is kept once";
  // One update for each reply, however many records it brings. The level-up notification was added
  // before the subscription and is not counted.
  EXPECT_EQ(updates, 2);
  // Id 0 means that a record has no id of its own, so both are kept even though the local level-up
  // record also has 0.
  DataManager::OnUserNotificationsReceived.Raise({record(0, "a"), record(0, "b")});
  EXPECT_EQ(ids(*holder->Notifications), (std::vector<int>{0, 7, 8, 9, 0, 0})) << "records without an id never merge";

  // Checked before the explicit save below, so the merge itself must have written the file.
  EXPECT_EQ(ids(ReadJson<NotificationCollection>(ReadBack("/UserNotifications.json"))), ids(*holder->Notifications))
      << "the file holds the merge";
  holder->SaveProfileData(false);
  FreshRuntime();
  EXPECT_EQ(ids(*StartedHolder()->Notifications), (std::vector<int>{0, 7, 8, 9, 0, 0}));
}

TEST_F(HolderTest, PromoBundlesGrantEveryKindTheyListAndTheCatalogueKnows) {
  struct Case {
    const char* name;
    PromoBundle bundle;
    int coins, cash;
    std::vector<int> players, jerseys, accessorySets, basketballs;
  };
  // Cash comes last, after the balls, so that rows without any can leave it out. The four lists
  // are comma-separated ids, just as a bundle carries them.
  auto promo = [](int invalid, int coins, const char* players, const char* jerseys, const char* sets, const char* balls,
                  int cash = 0) {
    PromoBundle b;
    b.Invalid = invalid;
    b.Coins = coins;
    b.Cash = cash;
    b.Players = players;
    b.Jerseys = jerseys;
    b.AccessorySets = sets;
    b.Balls = balls;
    return b;
  };
  // The lists hold bad entries on purpose. "3,x,77,3" gives set 3 once, and "5, 5,999" gives
  // jersey 5 once, with the space before the second 5 ignored and 999 granting nothing.
  const Case cases[] = {
      {"coins and players", promo(0, 500, "12,x,99", "", "", ""), 500, 0, {12}, {}, {}, {}},
      {"invalid", promo(1, 500, "12", "5", "3", "2"), 0, 0, {}, {}, {}, {}},
      {"accessory sets", promo(0, 0, "", "", "3,x,77,3", ""), 0, 0, {}, {}, {3}, {}},
      {"items and cash", promo(0, 0, "", "5, 5,999", "", "2", 30), 0, 30, {}, {5}, {}, {2}},
  };
  MainGameDataHolder* holder = StartedHolder();
  for (const Case& c : cases) {
    // Bundles add to what is owned, so without a reset each case would also see the grants of the
    // one before.
    holder->ResetProfileData();
    DataManager::OnPromoBundleReceived.Raise(c.bundle);
    const OfflineProfileData& p = *holder->ProfileData;
    std::vector<int> players;
    for (const auto& [id, owned] : p.userPlayers) {
      players.push_back(id);
      EXPECT_EQ(owned->Quantity, 1) << c.name;
    }
    EXPECT_EQ(p.userProfile->currentCoins, c.coins) << c.name;
    EXPECT_EQ(p.userProfile->currentCash, c.cash) << c.name;
    EXPECT_EQ(players, c.players) << c.name;
    EXPECT_EQ(p.unlockedJerseys, c.jerseys) << c.name;
    EXPECT_EQ(p.unlockedAccessories, c.accessorySets) << c.name;
    EXPECT_EQ(p.unlockedBasketballs, c.basketballs) << c.name;
  }
  // The 3 was written by the third case. The reset before the fourth clears memory but leaves this
  // file, and the fourth bundle lists no sets.
  EXPECT_EQ(ReadBack("/UserAccessories.csv"), "3") << "the accessory set is saved like the other kinds";
}

TEST_F(HolderTest, ANewUsersFlagIsTheLookedUpCountryAsAFlagKey) {
  // No country has been looked up yet, so the default flag is used. The function is static and is
  // called here without a holder.
  EXPECT_EQ(MainGameDataHolder::SelectDefaultUserFlag(), "united-states-of-america");
  GeoLocation::Current()->userCountry = GeoLocation::UserCountry{{"nz", ""}};
  EXPECT_EQ(MainGameDataHolder::SelectDefaultUserFlag(), "new-zealand");
}

}  // namespace
}  // namespace slamvik::testing
