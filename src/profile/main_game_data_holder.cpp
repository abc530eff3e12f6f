// The holder's creation, start-up, server-profile decision and whole-profile operations.

#include "src/profile/main_game_data_holder.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "src/online/data_manager.h"
#include "src/online/geo_location.h"
#include "src/online/login_manager.h"
#include "src/online/profile_backup_manager.h"
#include "src/online/server_data_popup.h"
#include "src/profile/game_result_tracker.h"
#include "src/profile/save_data.h"
#include "src/profile/save_file_formats.h"
#include "src/shell/ad_manager.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

namespace {
constexpr float FinishInitialisationDelay = 1.0f;
constexpr int RequestedFrameRate = 300;

// Empty text counts as blank, because all_of is true for an empty range. Taking each character as
// unsigned char keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

// LoadProfile schedules and cancels this call by its name, so the string here must match the ones
// there.
MainGameDataHolder::MainGameDataHolder() {
  RegisterCall("FinishInitialisation", [this] { FinishInitialisation(); });
}

void MainGameDataHolder::Awake() {
  // A second holder (the menu scene met again) leaves at once and touches nothing.
  if (!ClaimInstance()) return;
  EnableDebugLogs = enableDebugLogs;
  DontDestroyOnLoad(&gameObject());
  // The last results live beside the first holder only, so a later copy brings none.
  gameResultTracker = gameObject().GetComponent<GameResultTracker>();
  if (!gameResultTracker) gameResultTracker = gameObject().AddComponent<GameResultTracker>();
  // The paths come first, as everything below that touches files relies on them. Recovery runs
  // here rather than in Start, so that LoadProfile reads files to which a leftover journal has
  // already been applied.
  BuildPaths();
  RecoverInterruptedWrites();
  ResetProfileData();
  ResetGameSettings();
  // These subscriptions are made before Start begins the login, so a server reply cannot arrive
  // unheard.
  Listen(MainSceneLoader::BeforeSceneChange, [this] { SaveBeforeSceneChange(); });
  Listen(DataManager::OnProfileReceived, [this](const std::string& text) { DataManager_OnDataRetrieved(text); });
  Listen(DataManager::OnPromoBundleReceived, [this](const PromoBundle& b) { DataManager_OnPromoBundleReceived(b); });
  Listen(DataManager::OnUserNotificationsReceived, [this](const std::vector<std::shared_ptr<UserNotification>>& n) {
    DataManager_OnUserNotificationsReceived(n);
  });
}

void MainGameDataHolder::Start() {
  // A copy that failed to claim the instance has built no paths; it must neither load nor log in.
  if (Current() != this) return;
  // A missing or damaged record does not make a new user: what is readable loads.
  if (HasLocalProfile()) LoadProfile();
  StartRoutine(DelayLogin());
}

void MainGameDataHolder::OnDestroy() {
  // The commit comes before the release, while this holder is still the published one.
  if (Current() == this) CommitMatchResult();
  ReleaseInstance();
}

// Pairs path fields with file names by position. The assertion compares only the lengths, so two
// swapped entries would still compile and make two collections use each other's files. The names
// bring their own leading slash: entry 0 becomes root + "/UserProfile.json".
void MainGameDataHolder::BuildPaths() {
  const std::string& root = Application::persistentDataPath();
  std::string* paths[] = {&profileFilePath,
                          &notificationsFilePath,
                          &playersFilePath,
                          &jerseysFilePath,
                          &pantsFilePath,
                          &bootsFilePath,
                          &emblemsFilePath,
                          &accessoryFilePath,
                          &basketballFilePath,
                          &kitsFilePath,
                          &teamFilePath,
                          &chest1Path,
                          &chest2Path,
                          &chest3Path,
                          &chest4Path,
                          &rewardChestsPath,
                          &tournamentPath,
                          &tournamentResultsPath,
                          &tierWinningsPath,
                          &seasonPassPath,
                          &freeRewardSetPath,
                          &goldenRewardSetPath,
                          &tournamentRewardsPath,
                          &championshipPath,
                          &championshipResultsPath,
                          &cupResultsPath};
  const char* names[] = {ProfileFileName,
                         NotificationsFileName,
                         PlayersFileName,
                         JerseysFileName,
                         PantsFileName,
                         BootsFileName,
                         EmblemsFileName,
                         AccessoriesFileName,
                         BasketballsFileName,
                         KitsFileName,
                         TeamFileName,
                         ChestFileNames[0],
                         ChestFileNames[1],
                         ChestFileNames[2],
                         ChestFileNames[3],
                         RewardChestsFileName,
                         TournamentFileName,
                         TournamentResultsFileName,
                         TierWinningsFileName,
                         SeasonPassFileName,
                         FreeRewardSetFileName,
                         GoldenRewardSetFileName,
                         TournamentRewardsFileName,
                         ChampionshipFileName,
                         ChampionshipResultsFileName,
                         CupResultsFileName};
  static_assert(std::size(paths) == std::size(names));
  for (size_t k = 0; k < std::size(paths); ++k) *paths[k] = root + names[k];
  starterGrantPath = root + StarterGrantFileName;
}

// One existing file is enough. Notifications, accessories or basketballs alone do not count as a
// profile.
bool MainGameDataHolder::HasLocalProfile() const {
  for (const std::string* path : {&profileFilePath, &playersFilePath, &jerseysFilePath, &pantsFilePath, &bootsFilePath,
                                  &emblemsFilePath, &kitsFilePath, &teamFilePath, &chest1Path, &chest2Path, &chest3Path,
                                  &chest4Path, &tierWinningsPath, &tournamentRewardsPath, &starterGrantPath})
    if (Exists(*path)) return true;
  return false;
}

// Decides once per profile: the record is written even when no team is assigned, so later calls
// return at the first line. Call it after the players and the team have been loaded, because the
// emptiness and damage tests depend on what those loads found.
void MainGameDataHolder::GrantStarterTeamOnce() {
  if (Exists(starterGrantPath)) return;
  const OfflineProfileData& p = *ProfileData;
  bool hasTeam = false;
  // One positive id makes a team: 0, 0, 7 counts, while 0, 0, 0 does not.
  if (p.userTeam)
    for (int id : p.userTeam->GetPlayerIds()) hasTeam |= id > 0;
  bool damaged = damagedFiles_.count(playersFilePath) || damagedFiles_.count(teamFilePath);
  if (p.userPlayers.empty() && !hasTeam && !damaged) {
    Log::Info("A new profile: the user's side is the catalogue's starter team");
    AssignStarterTeam();
  }
  // Read after the assignment, so that the record names the first player of a team just granted;
  // without a team it holds NoPlayer.
  int player = ProfileData->userTeam ? ProfileData->userTeam->playerOne.Player : UserTeamPlayer::NoPlayer;
  Store(starterGrantPath, std::to_string(player));
}

bool MainGameDataHolder::isDebug() { return Application::isDevelopmentBuild(); }

// ---- start-up ----

Routine MainGameDataHolder::DelayLogin() {
  // DataManager is looked up only after this wait, which gives it until the end of the frame to
  // publish itself.
  co_await WaitForEndOfFrame{};
  DataManager* data = DataManager::Current();
  if (data->DataProviders.empty() || !data->DataProviders.front()) co_return;
  data->Login(data->DataProviders.front()->playerPrefsDeviceID);
}

// Runs at start when local files exist, for a new user when the server has no usable copy, and at
// the end of LoadServerProfile. It must therefore bear repeating within one run.
void MainGameDataHolder::LoadProfile() {
  OfflineProfileData& p = *ProfileData;
  LoadProfileData();
  LoadNotifications();
  LoadUserPlayers(p.userPlayers);
  LoadUserJerseys(p.unlockedJerseys);
  LoadUserPants(p.unlockedPants);
  LoadUserBoots(p.unlockedBoots);
  LoadUserEmblems(p.unlockedEmblems);
  LoadUserAccessories(p.unlockedAccessories);
  LoadUserBasketballs(p.unlockedBasketballs);
  LoadUserKits(p.unlockedKits);
  LoadUserChests(p.userChests);
  LoadRewardChests(p.rewardChests);
  LoadUserTeam();
  LoadUserTournament();
  LoadUserTournamentResults(p.userTournamentsWon);
  LoadTournamentRewards(p.tournamentRewards);
  LoadTierWinnings();
  LoadSeasonPass();
  LoadRewardSet();
  LoadUserChampionship();
  LoadChampionshipResults(p.championships);
  LoadCupResults(p.cups);
  ResetGameSettings();
  Application::SetTargetFrameRate(RequestedFrameRate);
  if (!loadSubscriptionsMade_) {
    loadSubscriptionsMade_ = true;
    Listen(SceneManager::sceneLoaded(), [this](Scene* scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    Listen(AdManager::OnRewardAdCompleted, [this](int type) { AdManager_OnRewardAdCompleted(type); });
    Listen(AdManager::OnRewardAdFailed, [this](int type) { AdManager_OnRewardAdFailed(type); });
  }
  // Comes after every loader, so listeners and the backup meet the whole profile and not a partly
  // loaded one.
  TryOnProfileDataLoaded();
  // A later load (a restore, a deleted server copy) starts the second's wait again.
  CancelInvoke("FinishInitialisation");
  Invoke("FinishInitialisation", FinishInitialisationDelay);
}

void MainGameDataHolder::FinishInitialisation() {
  DataManager::Current()->RequestNotifications();
  initialised = true;
}

void MainGameDataHolder::OnSceneLoaded(Scene* scene, LoadSceneMode) {
  // The slots are read again from their files on each return to the menu, so a slot change must be
  // saved before that scene loads or it is replaced.
  if (scene && scene->name() == Utility_PlayerPrefs::MENU_SCENE) LoadUserChests(ProfileData->userChests);
}

// ---- the server's copy ----

void MainGameDataHolder::DataManager_OnDataRetrieved(const std::string& saveData) {
  // Kept even when the local profile wins, because LoadServerProfile reads the text from this
  // field and not from an argument.
  serverProfileData = saveData;
  // Tests the record alone, which is narrower than HasLocalProfile: with the record gone but other
  // files left, the server's copy is still considered.
  if (Exists(profileFilePath)) return;  // the local profile stays in force
  // Only the shape is tested here: "a#b#c" has three sections and passes, "a#b" has two and does
  // not. Either separator will do. The contents are read in full by LoadServerProfile.
  bool wellFormed = !IsBlank(saveData) && (SaveFileFormats::Split(saveData, "#").size() == 3 ||
                                           SaveFileFormats::Split(saveData, SaveData::SectionMark).size() == 3);
  if (!wellFormed) {
    LoadProfile();  // no usable copy: a new user's blank profile
    return;
  }
  // The name is the text before the first comma; without a comma, substr takes the whole text.
  std::string userName = saveData.substr(0, saveData.find(delimiter));
  if (ServerDataPopup* popup = ServerDataPopup::Current())
    popup->ShowPopup(userName);
  else
    Log::Error("The server holds a profile for this device, but there is no popup to offer it; nothing is loaded");
}

bool MainGameDataHolder::LoadServerProfile() {
  std::unique_ptr<OfflineProfileData> restored;
  bool taken = SaveData::ProfileDataFromCSV(serverProfileData, restored);
  if (taken) {
    // DELETE_ALL_DATA clears files but not memory, so the restored profile can be swapped in and
    // written afterwards. The swap destroys the old profile, and references into it are dead from
    // here on.
    DELETE_ALL_DATA();
    ProfileData = std::move(restored);
    SaveAllData(false);
  } else {
    Log::Error("The server's copy of the profile could not be read; the local profile stays as it is");
  }
  // After a restore this also brings back collections that SaveAllData does not write, such as the
  // season pass and the championship, from their own files.
  LoadProfile();
  if (LoginManager::Current()) LoginManager::Current()->FinishLogin(false);
  return taken;
}

// ---- whole profile ----

void MainGameDataHolder::ResetProfileData() {
  // The old profile is destroyed here, so no reference into it may be used afterwards. The new one
  // gets its record at once, because WriteProfileRecord dereferences userProfile without a test.
  ProfileData = std::make_unique<OfflineProfileData>();
  ProfileData->userProfile = std::make_unique<UserProfile>();
  ProfileData->userProfile->userLevel = 1;
}

void MainGameDataHolder::CreateNewProfileData() {
  ResetProfileData();
  SaveProfileData();
}

// The callers in this source drop the result, as Store itself keeps and raises a failure.
bool MainGameDataHolder::WriteProfileRecord() {
  if (!ProfileData) ResetProfileData();
  return Store(profileFilePath, WriteJson(*ProfileData->userProfile));
}

void MainGameDataHolder::SaveProfileData() {
  WriteProfileRecord();
  TryOnProfileDataLoaded();
}

// The unnamed argument only selects this overload; true and false act alike.
void MainGameDataHolder::SaveProfileData(bool) {
  WriteProfileRecord();
  SaveToServer();
}

void MainGameDataHolder::SaveBeforeSceneChange() {
  if (!Exists(profileFilePath)) {
    Log::Info("MainGameDataHolder: no profile file yet; the scene change saves nothing");
    return;
  }
  // As in SaveAllData, a file found damaged stays as it is: its defaults did not change.
  savingAll_ = true;
  SaveProfileData(false);
  savingAll_ = false;
}

void MainGameDataHolder::TryOnProfileDataLoaded() {
  SaveToServer();
  OnProfileDataLoaded.Raise();
}

void MainGameDataHolder::SaveToServer() {
  if (ProfileBackupManager* backup = ProfileBackupManager::Current()) backup->BackupProfile(*ProfileData);
}

// The write goes first for two reasons: it recreates a missing ProfileData, which SaveToServer
// dereferences, and listeners then run only after the new balance has been handed to Store.
void MainGameDataHolder::ProfileData_CurrencyChanged() {
  WriteProfileRecord();
  SaveToServer();
  OnCurrencyChanged.Raise();
}

void MainGameDataHolder::ProfileData_StatsChanged() {
  WriteProfileRecord();
  SaveToServer();
  OnStatsChanged.Raise();
}

void MainGameDataHolder::SaveAllData(bool backup) {
  // What is written here did not change; a damaged file is left for its collection's next change.
  savingAll_ = true;
  SaveProfileData(false);
  SaveUserPlayers();
  SaveUserJerseys();
  SaveUserPants();
  SaveUserBoots();
  SaveUserEmblems();
  SaveUserKits();
  SaveUserAcccesories();
  SaveUserBasketballs();
  SaveRewardChests();
  SaveUserTeam();
  SaveUserChests();
  // False keeps the tournament event quiet, since nothing about the tournament has changed.
  SaveUserTournament(false);
  SaveUserTournamentResults();
  SaveTierWinnings();
  // Any return added above must clear this flag too; left set, it would make Store skip a damaged
  // file even when its collection really changes.
  savingAll_ = false;
  if (backup) SaveToServer();
}

// Both tests run, so with the default limits level 7 gives 2 and level 10 gives 3. Taking the
// maximum means the count never drops here, even when a profile of a lower level is loaded later.
void MainGameDataHolder::UpdatePlayersUnlocked() {
  if (!ProfileData || !ProfileData->userProfile) return;
  int level = ProfileData->userProfile->userLevel;
  if (level >= min2v2Level) playersUnlocked = std::max(playersUnlocked, 2);
  if (level >= min3v3Level) playersUnlocked = std::max(playersUnlocked, 3);
}

void MainGameDataHolder::ResetGameSettings() {
  // With 1 player unlocked and 3 stored, the default rules apply. The preference is left as it is,
  // so the choice comes back at a later reset once 3 are unlocked. A new object is made each time,
  // and whoever still holds the old pointer keeps the old rules.
  int stored = Preferences::GetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM, 1);
  if (playersUnlocked < stored)
    _gameSettings = std::make_shared<BaseGameSettings>();
  else
    _gameSettings = std::make_shared<BaseGameSettings>(stored);
}

void MainGameDataHolder::SetPlayersPerTeamGameSettings(int playersPerTeam) {
  // Stored before the possible reset, because ResetGameSettings reads this preference. The size is
  // then set explicitly, since that reset may have fallen back to the defaults. This method does
  // not compare the size with playersUnlocked.
  Preferences::SetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM, playersPerTeam);
  if (!_gameSettings) ResetGameSettings();
  _gameSettings->SetPlayersPerTeam(playersPerTeam);
  OnPlayersPerTeamUpdated.Raise();
}

// With the default fields, three players give 15, two give 10 and any other size 0. Missing rules
// count as one player.
int MainGameDataHolder::GetBonus() const {
  int players = _gameSettings ? _gameSettings->PlayersPerTeam() : 1;
  if (players == 3) return bonus3v3;
  if (players == 2) return bonus2v2;
  return 0;
}

std::string MainGameDataHolder::SelectDefaultUserFlag() {
  std::string flag = GeoLocation::Current()->SelectCountry();
  // "New Zealand" becomes "new-zealand". The cast to unsigned char is needed because tolower is
  // undefined for negative values other than EOF.
  for (char& c : flag) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return flag;
}

void MainGameDataHolder::RefreshChest() { OnUserChestsUpdated.Raise(); }

void MainGameDataHolder::TeamUpdated() { OnTeamUpdated.Raise(); }

}  // namespace slamvik
