#pragma once
// The game-data holder: the one owner of the player's profile for the whole run. It sits on an
// object of the menu scene that is set up before the other menu objects, publishes itself in
// `i` and is kept across scene loads. At creation it builds the paths of the save files and
// starts a blank level-1 profile; when the menu scene starts it loads the local profile (when
// "/UserProfile.json" exists) and, one frame later, logs in to the game server with the
// device id; the server's copy of the profile then either starts a new user, is only kept
// (a local profile exists), or is offered to the user (ServerDataPopup). Every other part reads
// and changes the profile through it, and it alone writes the profile's files, each one whole,
// encrypted and atomically (temporary file, then rename).
//
// Events: the static ones and the per-topic ones below. An operation that takes `fireEvent`
// raises its topic's event only when it is true; the loaders raise theirs unconditionally.
// A missing save file is never an error: its collection starts empty or at its default.
//
// The operations are spread over sources by topic: start-up and whole-profile work
// (main_game_data_holder.cpp), the save files (main_game_data_holder_files.cpp), the store
// (main_game_data_holder_store.cpp), belongings and notifications
// (main_game_data_holder_belongings.cpp), the random draws of records the user does not own
// (main_game_data_holder_draws.cpp), upgrades, purchases and starter gear
// (main_game_data_holder_economy.cpp), the packs won on courts, reward packs and rule
// setters (main_game_data_holder_rewards.cpp), and the competition records
// (main_game_data_holder_competitions.cpp).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/json/json_record.h"
#include "engine/storage/write_journal.h"
#include "src/online/promo_bundle.h"
#include "src/online/user_notification.h"
#include "src/profile/base_game_settings.h"
#include "src/profile/item_type.h"
#include "src/profile/kit.h"
#include "src/profile/match_types.h"
#include "src/profile/offline_profile_data.h"
#include "src/profile/reward.h"
#include "src/profile/save_file_reader.h"
#include "src/shell/single_instance.h"
#include "src/shell/utility_player_prefs.h"
#include "src/slamvik.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace slamvik {

class GameResultTracker;
class Item;
namespace ChampionshipMode {
class Championship;
}

class MainGameDataHolder final : public SingleInstance<MainGameDataHolder> {
 public:
  static constexpr int ExecutionOrder = -100;  // set up before the other menu objects

  // The save files, relative to the data folder, in the order of the path fields.
  static constexpr const char* ProfileFileName = "/UserProfile.json";
  static constexpr const char* NotificationsFileName = "/UserNotifications.json";
  static constexpr const char* PlayersFileName = "/UserPlayers.csv";
  static constexpr const char* JerseysFileName = "/UserJerseys.csv";
  static constexpr const char* PantsFileName = "/UserPants.csv";
  static constexpr const char* BootsFileName = "/UserBoots.csv";
  static constexpr const char* EmblemsFileName = "/UserEmblems.csv";
  static constexpr const char* AccessoriesFileName = "/UserAccessories.csv";
  static constexpr const char* BasketballsFileName = "/UserBasketballs.csv";
  // Kits have a file of their own, so unlocked kits survive a restart.
  static constexpr const char* KitsFileName = "/UserKits.csv";
  static constexpr const char* TeamFileName = "/UserTeam.csv";
  static constexpr const char* ChestFileNames[4] = {"/Chest1.json", "/Chest2.json", "/Chest3.json", "/Chest4.json"};
  static constexpr const char* RewardChestsFileName = "/RewardChests.csv";
  static constexpr const char* TournamentFileName = "/UserTournament.json";
  static constexpr const char* TournamentResultsFileName = "/UserTournamentResults.csv";
  static constexpr const char* TierWinningsFileName = "/TierWinnings.csv";
  static constexpr const char* SeasonPassFileName = "/SeasonPass.csv";
  static constexpr const char* FreeRewardSetFileName = "/FreeRewardSet.csv";
  static constexpr const char* GoldenRewardSetFileName = "/GoldRewardSet.csv";
  static constexpr const char* TournamentRewardsFileName = "/TournamentRewards.json";
  static constexpr const char* ChampionshipFileName = "/UserChampionship.json";
  static constexpr const char* ChampionshipResultsFileName = "/ChampionshipResults.csv";
  static constexpr const char* CupResultsFileName = "/CupResults.csv";
  // The record that this profile's starter team was granted (the starter player's id), so
  // an emptied or damaged team file never grants another.
  static constexpr const char* StarterGrantFileName = "/StarterGrant.csv";
  // A finished match's writes, while they are being applied (see BeginMatchResult).
  static constexpr const char* MatchResultJournalName = "MatchResult.journal";

  using ProfileDataLoadedEvent = Event<>;
  using UserChestsUpdatedEvent = Event<>;
  using NotificationsUpdatedEvent = Event<>;
  using RewardChestsUpdatedEvent = Event<>;
  using CurrencyChangedEvent = Event<>;
  using UserStatsChangedEvent = Event<>;

  MainGameDataHolder();
  void Awake() override;
  // The menu scene has started: the local profile loads, and the login follows a frame later.
  void Start() override;
  // Commits a match result still open (the app ends inside one), then gives up the instance.
  void OnDestroy() override;

  // ---- properties ----
  bool GatchSystemEnabled() const { return enableGatchaSystem; }
  // The match rules in force; never empty after Awake.
  const std::shared_ptr<BaseGameSettings>& gameSettings() const { return _gameSettings; }
  bool Initialised() const { return initialised; }
  // A development build (there is no authoring environment).
  static bool isDebug();

  // ---- whole profile ----
  // A new profile: level 1, everything else at zero. Nothing is written.
  void ResetProfileData();
  void CreateNewProfileData();
  // Writes the profile record, then TryOnProfileDataLoaded.
  void SaveProfileData();
  // Writes the profile record and queues the backup; raises no event whatever the argument.
  void SaveProfileData(bool ignoreEvent);
  // What a scene change through the transition overlay saves: the record, with its backup
  // queued. Skipped (logged) while the profile file is missing: during start-up, before the
  // server's copy has been decided on, a blank record written now would become the local
  // profile and hide that copy.
  void SaveBeforeSceneChange();
  // Queues the backup, then raises OnProfileDataLoaded.
  void TryOnProfileDataLoaded();
  // Hands the profile to the backup queue when it exists.
  void SaveToServer();
  void ProfileData_CurrencyChanged();
  void ProfileData_StatsChanged();
  // Writes the profile record and every collection the backup text carries (owned players,
  // every item list, reward packs, the team, the pack slots, the running tournament and its
  // results, the tier winnings); then, with `backup`, queues the backup.
  void SaveAllData(bool backup);
  // Loads every collection from its file, in the start-up order, and announces the profile.
  void LoadProfile();
  // Replaces the profile by the server's copy (serverProfileData). The copy is read into a
  // new profile first; only when it reads completely are the local files deleted and the copy
  // written in their place. On failure the local profile stays (logged). Either way the
  // files are then loaded and the login finishes. True when the copy was taken.
  bool LoadServerProfile();
  void UpdatePlayersUnlocked();
  // The rules become fresh: the defaults, or the rules for the stored "PLAYERS PER TEAM" when
  // the user may pick that many.
  void ResetGameSettings();
  int GetBonus() const;
  // The flag key of a new user: the geo lookup's country, lower case, blanks as "-".
  static std::string SelectDefaultUserFlag();
  void RefreshChest();
  void TeamUpdated();
  // A second after a profile load: asks for the server's notifications, marks the start-up done.
  void FinishInitialisation();

  // ---- data layer and advert results ----
  // The server's copy of the profile arrived (login reply).
  void DataManager_OnDataRetrieved(const std::string& saveData);
  void DataManager_OnPromoBundleReceived(const PromoBundle& promoBundle);
  void DataManager_OnUserNotificationsReceived(const std::vector<std::shared_ptr<UserNotification>>& userNotifications);
  void AdManager_OnRewardAdCompleted(int adType);
  void AdManager_OnRewardAdFailed(int adType);

  // ---- notifications ----
  // Replaces the collection by the file's (an empty one without a file); raises OnNotificationsUpdated.
  void LoadNotifications();
  void AddNotification(UserNotification notification);
  // Removes that very record (by address) and rewrites the file; nothing removed when it is not there.
  void DeleteNotification(const UserNotification* notification);
  void SaveNotifications();
  // After a level-up: players per team may unlock, and a level-up notification is stored.
  void AddLevelUpNotification(int userLevel);

  // ---- belongings ----
  // One more card of a player (quantity more); a player not owned yet becomes owned at
  // training level 1 and OnItemUnlocked is raised. Saves the owned players.
  void AddPlayerQuantity(const std::shared_ptr<Player>& player, int quantity);
  // Append the id to that kind's unlocked list, save the list and raise OnItemUnlocked; false
  // (nothing changed) when it was unlocked already.
  bool UnlockJersey(const Jersey& jersey);
  bool UnlockPants(const Pants& pants);
  bool UnlockBoots(const Boots& boots);
  bool UnlockEmblem(const Emblem& emblem);
  bool UnlockAccessory(const AccessorySet& accessorySet);
  bool UnlockBasketball(const Basketball& basketball);
  bool UnlockKit(const Kit& kit);
  // Grants one catalogue item: through the pack-opening popup when it exists, is closed and
  // `skipPackPopup` is false; otherwise directly (a player with `quantity` cards). False for no
  // item or a kind that cannot be granted (a kit).
  bool UnlockItem(const std::shared_ptr<Item>& item, int quantity, bool skipPackPopup);
  // Training an owned player up one level by its upgrade row (rarity, level + 1): the row's
  // cards (not for the _IgnoreQuantity form) and coins are spent, the row's XP given, the
  // owned players saved; OnPlayerUpgraded is raised by the card form only. False, nothing
  // spent, for a player not owned, the top level, too few cards or too few coins.
  bool UpgradePlayer(const Player& player);
  bool UpgradePlayer_IgnoreQuantity(const Player& player);
  // An owned player loses cards, or goes up a training level; saved. Others are left alone.
  void RemovePlayerQuantity(const Player& player, int quantity);
  void IncreasePlayerLevel(const Player& player);
  // Raises OnItemUnlocked; the currency is not used.
  void UnlockedItem(ItemType itemType, int itemId, int currency);
  // Owned (a player) or unlocked (the other kinds, kits included); false for anything else.
  bool CheckItemUnlocked(const Item& item) const;
  // Buys an item by its purchase currency: coins or cash are spent and the item granted
  // (true); an advert is asked for and the item is granted when it completes (false now). An
  // item already unlocked (not a player, whose cards add up) is refused: false, nothing spent.
  bool PurchaseItem(const std::shared_ptr<Item>& item);
  // The reward behind an advert card: a random unowned advert-priced record (kept in
  // rewardItem for the advert's completion), else 100 to 449 coins with rewardItem cleared.
  Reward GetRandomRewardItem();
  // A new user who skips the starter pack: a starter player, jersey, pants and boots of rarity
  // 1 not owned, the "slamvik2" emblem, 500 coins, 50 cash and 12000 draft points.
  void GetStarterGear();
  // Developer panel: show every item in the locker room, or grant everything there.
  void ToggleItemLocks(bool forceUnlocked);
  void UnlockAllItems(bool forceUnlocked);

  // ---- random draws (uniform over the catalogue records that qualify) ----
  // A player for a pack of that rarity and its card count by rarity; (nothing, 0) when none.
  std::pair<std::shared_ptr<Player>, int> GetPlayer(int rarity);
  // Any player of that rarity and exclusivity, owned or not.
  std::shared_ptr<Player> GetRandomPlayer(int rarity, int exclusivity);
  // A record of that rarity and exclusivity that is not owned and not in `exclude`. The kind's
  // owned ids are appended to `exclude` (the caller's list keeps them); it may be null.
  std::shared_ptr<Player> GetRandomLockedPlayer(int rarity, int exclusivity, std::vector<int>* exclude);
  std::shared_ptr<Jersey> GetRandomLockedJersey(int rarity, int exclusivity, std::vector<int>* exclude);
  std::shared_ptr<Pants> GetRandomLockedPants(int rarity, int exclusivity, std::vector<int>* exclude);
  std::shared_ptr<Boots> GetRandomLockedBoots(int rarity, int exclusivity, std::vector<int>* exclude);
  std::shared_ptr<Emblem> GetRandomLockedEmblem(int rarity, int exclusivity, std::vector<int>* exclude);
  std::shared_ptr<Basketball> GetRandomLockedBasketball(int rarity, int exclusivity, std::vector<int>* exclude);
  std::shared_ptr<AccessorySet> GetRandomLockedAccessorySet(int rarity, int exclusivity, std::vector<int>* exclude);
  // By kind (Player, Jersey, Pants, Boots, Emblem, AccessorySet, Basketball); nothing for others.
  std::shared_ptr<Item> GetRandomLockedItem(ItemType itemType, int rarity, int exclusivity, std::vector<int>* exclude);
  // Any kit not unlocked.
  std::shared_ptr<Kit> GetRandomLockedKit();
  // Starter records (StarterItem 1) of that rarity not owned, any exclusivity.
  std::shared_ptr<Player> GetRandomLockedStarterPlayer(int rarity);
  std::shared_ptr<Jersey> GetRandomLockedStarterJersey(int rarity);
  std::shared_ptr<Pants> GetRandomLockedStarterPants(int rarity);
  std::shared_ptr<Boots> GetRandomLockedStarterBoots(int rarity);
  // A pack into the first free slot (OfflineProfileData::AddChest); when placed, the slot
  // files are written again and OnUserChestsUpdated is raised again.
  bool AddUserChest(int packId, bool starterPack);

  // ---- currencies, experience and statistics, as the match result and the menus use them ----
  // With `showEffect`, a change is first raised on CoinsArriving/CashArriving (the amount and
  // `effectOrigin`, null for the bar's own place), before the balance moves: the menu bar,
  // which sits above the profile, plays its arrival effect from the old balance.
  static inline Event<int, Transform*> CoinsArriving;
  static inline Event<int, Transform*> CashArriving;
  void AddCoins(int coins, Transform* effectOrigin = nullptr, bool showEffect = false);
  void AddCash(int cash, Transform* effectOrigin = nullptr, bool showEffect = false);
  // Credits draft points from packs, popups and gear: it uses up none of the day's free draft
  // points (that claim is OfflineProfileData::AddDraftPoints, the draft's own grant).
  void AddDraftPoints(int points, Transform* effectOrigin = nullptr, bool showEffect = false);
  void AddXP(int xp, Transform* effectOrigin = nullptr);
  void AddBallSteal(int steals);
  void AddPointScored(int points);
  void AddGamesPlayed(int played);
  void AddGamesWon(int won);
  // ---- court packs ----
  // The pack won on a court: one of its LevelRewards drawn by weight and put into a slot;
  // its id, or -1 when all four slots hold packs or the court has no packs.
  int AwardLevelReward(int levelId);
  // The same draw without granting anything (the pack a lost match shows).
  int RandomLevelReward(int levelId);
  // Reward packs waiting to be opened: appended and saved, with a PackReward notification.
  void AddPackRewards(const std::vector<int>& packs);
  void AddPackRewardNotification();
  // ---- match rules and consent ----
  void SetFullGameSettings(int playersPerTeam, int gameLength, int scoreLimit, bool buzzerBeater);
  // Stores the team size in "PLAYERS PER TEAM", starting fresh rules first when there are
  // none, and raises OnPlayersPerTeamUpdated.
  void SetPlayersPerTeamGameSettings(int playersPerTeam);
  void SetGameLengthGameSettings(int gameLengthInSeconds);
  void SetScoreLimitGameSettings(int scoreLimit);
  void SetBuzzerBeaterGameSettings(bool useBuzzerBeater);
  // The hashed preference and the record take the value; the profile file is not rewritten.
  void SetUserTargetedAds(OfflineProfileData::UserTargetedAdsStatus status);

  // ---- competition records (main_game_data_holder_competitions.cpp) ----
  // Each operation writes its record's file at once. One on the running tournament or
  // championship with none running, or with a round index off the round list, changes
  // nothing and logs why.
  // Tournament rounds: appended with `status`; OnUserTournamentUpdated only with fireEvent.
  void AddRound(RoundResult::RoundStatus status, bool fireEvent);
  // An empty entry `round` gets a new record first.
  void SetRoundStatus(int round, RoundResult::RoundStatus status);
  // The current round's reward is taken (RewardCollected), a NotStarted round is appended and
  // currentRound moves on, held within 0 .. tournament.Rounds.
  void AdvanceTournamentRound(const Tournament& tournament);
  // The last round starts again: replaced by a NotStarted one.
  void ResetCurrentRound();
  void SetActiveRoundOpponent(const std::string& gamerTag, std::shared_ptr<UserTeam> team);
  void ForfeitSeries();
  // One game of the current round from the two scores; the other figures are not used.
  void AddTournamentGame(int leftTeam, int rightTeam, int leftDunks, int rightDunks, int leftShots, int rightShots,
                         int leftSteals, int rightSteals, int leftRebounds, int rightRebounds, int leftPasses,
                         int rightPasses, int index, int team, const std::string& teamText);
  // Counts the tournament as won, writes the win counts and ends the running tournament.
  void TournamentCompleted(const Tournament& tournament);
  // No tournament runs afterwards; its file is deleted.
  void DeleteUserTournament();
  bool IsAnyTournamentRunning() const;
  // Draws a new reward set from the tournament's reward bundle (Bundle::CreateRewardSet),
  // stores it under the tournament's Index and writes the reward sets' file; nothing without
  // a bundle (logged).
  void UpdateTournamentRewardSet(const Tournament& tournament);
  // Entry `round` of the tournament's reward set (stored, else its bundle's); nothing past its end.
  std::optional<BundleItem> GetTournamentReward(const Tournament& tournament, int round) const;
  // Coins won per court tier. AddWinnings adds to an existing entry; SetWinnings first makes
  // the list ten entries (all 0) when it is not. Both write the file even when the index is
  // off the list.
  void AddWinnings(int index, int amount);
  void SetWinnings(int index, int amount);
  // Championship: a new record with 4 lives, the next cup and its number of cup stages,
  // expiring ExpirationHours from now (UTC); saved with OnUserChampionshipUpdated; the map opens.
  void StartChampionship(const ChampionshipMode::Championship& championship);
  // The first cup by Index not won yet, the last when all are won, 0 without cups.
  int GetNextBowlId() const;
  // The running championship's lives; 4 when none runs.
  int GetCurrentLives() const;
  // One life for a match; lives never go below 0.
  void UseChampionshipLife();
  // A won match costs no life: the lives go back to "ChampionshipLives" of the cross-scene
  // settings (kept as they are, logged, when absent), and the stage moves on.
  void ChampionshipGameWon();
  // One more cup game won; the cup counts as won when its games are reached.
  void CupGameWon();
  void CupWon();
  // Counts the running championship as won, ends it, writes the win counts; the main menu opens.
  void ChampionshipFinished();
  // Ends the running championship; the championship menu opens when it had a file.
  void ForfeitChampionship();
  void ResetUserChampionship();
  // 4 lives, the free refill used; saved with OnUserChampionshipUpdated.
  void ResetChampionshipLives();
  // Pays ContinueCost in cash (TrySpendCash opens the not-enough-funds popup when short);
  // when paid: 4 lives and a new expiry, saved with OnUserChampionshipUpdated, true.
  bool ContinueChampionship();

  // ---- start-up safety, the match result as one unit, failed saves ----
  // True when the data folder holds this profile's own files: the record, or (the record
  // missing or damaged) any collection that a reset deletes.
  bool HasLocalProfile() const;
  // The starter team, granted once per profile: not when the grant record exists, nor when
  // the profile already owns players or has a team (an older profile; the record is then
  // written), nor when the players or team file is damaged.
  void GrantStarterTeamOnce();
  // Every write from here to CommitMatchResult is staged and lands together: a journal is
  // written atomically first, then applied; a process that dies on the way has the journal
  // applied again at the next start. Opening an open unit does nothing.
  void BeginMatchResult();
  // False (reported as a failed save) when the unit could not be written.
  bool CommitMatchResult();
  bool MatchResultOpen() const { return matchResult_ != nullptr; }
  // Opens the unit for its scope and commits it at the end.
  class MatchResultUnit final {
   public:
    explicit MatchResultUnit(MainGameDataHolder& holder) : holder_(holder) { holder_.BeginMatchResult(); }
    ~MatchResultUnit() { holder_.CommitMatchResult(); }
    MatchResultUnit(const MatchResultUnit&) = delete;
    MatchResultUnit& operator=(const MatchResultUnit&) = delete;

   private:
    MainGameDataHolder& holder_;
  };
  // At start: a journal a dead process left is applied again, and temporary files of writes
  // that never completed are removed.
  void RecoverInterruptedWrites();
  // Each failed write: "<file>: <reason>", in order, for the whole run.
  const std::vector<std::string>& saveFailures() const { return saveFailures_; }
  static inline Event<const std::string&> OnSaveFailed;
  // The one read path: the usable text, or nothing (missing, or damaged and marked). The
  // components beside the holder (the last results) read their files through it too.
  std::optional<std::string> ReadSaveFile(const std::string& path, const SaveFileKind& kind);
  // A file whose text its reader cannot use: copied aside, logged, marked.
  void MarkDamaged(const std::string& path, std::string_view reason);
  // Every write of the holder and of the components beside it: staged while a match result
  // is open; skipped for a damaged file during SaveAllData (its collection did not change); a
  // failure is kept and raised.
  bool Store(const std::string& path, const std::string& text);
  // A menu switch an operation asks for (the championship map, the main or championship
  // menu), by the menus' alias. The menu scene's panel switch listens while it lives.
  static inline Event<const std::string&> OnMenuAsked;
  // Files found damaged at load; their collections started from defaults, and they are left
  // as they are until their collection really changes.
  const std::set<std::string>& damagedFiles() const { return damagedFiles_; }

  // ---- save files (each writer rewrites its whole file) ----
  void LoadProfileData();
  void SaveUserPlayers();
  void LoadUserPlayers(std::map<int, std::shared_ptr<UserPlayer>>& players);
  void SaveUserJerseys();
  void SaveUserPants();
  void SaveUserBoots();
  void SaveUserEmblems();
  void SaveUserAcccesories();
  void SaveUserBasketballs();
  void SaveUserKits();
  void LoadUserJerseys(std::vector<int>& ids);
  void LoadUserPants(std::vector<int>& ids);
  void LoadUserBoots(std::vector<int>& ids);
  void LoadUserEmblems(std::vector<int>& ids);
  void LoadUserAccessories(std::vector<int>& ids);
  void LoadUserBasketballs(std::vector<int>& ids);
  void LoadUserKits(std::vector<int>& ids);
  // Slot k's file holds slot k's record, or is deleted when there is none; OnUserChestsUpdated.
  void SaveUserChests();
  // The records of the slot files that exist, in order (a missing file closes the gap).
  void LoadUserChests(std::vector<std::shared_ptr<UserChest>>& chests);
  void SaveRewardChests();
  void LoadRewardChests(std::vector<int>& ids);
  void SaveUserTeam();
  void LoadUserTeam();
  void AssignStarterTeam();
  static std::string UserTeamToString(const UserTeam& userTeam);
  static std::shared_ptr<UserTeam> StringToUserTeam(const std::string& teamData);
  // Written only while a tournament runs.
  void SaveUserTournament(bool fireEvent);
  void LoadUserTournament();
  void SaveUserTournamentResults();
  void LoadUserTournamentResults(std::map<int, int>& results);
  void SaveUserChampionshipResults();
  void LoadChampionshipResults(std::map<int, int>& results);
  void SaveCupResults();
  void LoadCupResults(std::map<int, int>& results);
  // Nothing is written while the profile holds no reward set.
  void SaveTournamentRewards();
  void LoadTournamentRewards(std::map<int, std::vector<BundleItem>>& rewards);
  void SaveTierWinnings();
  void LoadTierWinnings();
  // Written only when the profile has a season pass.
  void SaveSeasonPass(bool fireEvent);
  void LoadSeasonPass();
  // Written only while a championship runs.
  void SaveUserChampionship(bool fireEvent);
  void LoadUserChampionship();
  // The catalogue's two shoot-out reward sets.
  void SaveRewardSet();
  // Reads the stored sets back; draws anew once a day has begun since the last draw, when a
  // file is missing or when a stored set cannot be used.
  void LoadRewardSet();
  // Picks the next free and golden reward sets among the catalogue's marked mini-game bundles
  // ("FreeShotReward", "GoldenShotReward" in the description), adjusts each and stores them.
  void GetNextRewardSets();
  // Redraws, in place, every entry of `bundle` the user could not win: an id of -1, or a
  // player or item the user already has. Entry t is redrawn at tier t of the free or golden
  // reward settings.
  Bundle& GenerateRewardSet(Bundle& bundle, bool golden);

  // ---- shoot-out shots ----
  static constexpr int GoldenShotsPerPurchase = 4;
  // Takes one golden (or free) shot and saves the record; false, changing nothing, when none
  // is left.
  bool UseMiniGameShot(bool golden);
  // The daily free shot: tops the free count up to one, notes the day and raises
  // OnLuckyShootoutUpdated.
  void ResetFreeShot();
  void GoldenShotPurchased();

  // ---- the store ----
  // Replaces the whole file at `path` atomically by the encrypted text when `encrypt` is set
  // (every caller sets it); nothing is written otherwise. False (logged) when it failed.
  static bool SaveLocal(const std::string& path, const std::string& data, bool encrypt);
  // The same, with the reason of a failure.
  static bool WriteEncrypted(const std::string& path, const std::string& data, std::string* error);
  // The file's decrypted text, or its text when it is the plain form of an older version
  // (SaveFileReader). An empty collection's file decrypts to "" and reads as "". Nothing when
  // the file is missing or damaged (a damaged one is logged and copied aside).
  static std::optional<std::string> LoadLocalFromJSON_String(const std::string& path);
  // A record with its defaults, overwritten by the fields in the file. A file that is not a
  // JSON object holding any of the record's fields keeps the defaults; it is logged and
  // copied aside.
  template <class T>
  static T LoadLocalFromJSON_DataAsset(const std::string& path) {
    T record{};
    auto text = SaveFileReader::Read(path, SaveFileKind::Record, aba()).text;
    if (text) ReadRecordText(path, *text, record);
    return record;
  }
  // Rewrites in the encrypted form each of the older save files that is still plain.
  void EncryptLocalData();
  // Deletes the profile's own files (record, notifications, owned players, jerseys, pants,
  // boots, emblems, kits, team, the four pack slots, tier winnings, tournament rewards); the
  // others and the preferences stay, and the profile in memory is not touched.
  void DELETE_ALL_DATA();
  // The store's pass phrase (a setting, SaveStoreSettings); never logged or shown.
  static const std::string& aba();

  // ---- fields ----
  bool enableGatchaSystem = false;
  Ref<GameResultTracker> gameResultTracker;  // the last results, on the holder's object
  bool enableDebugLogs = false;
  static inline bool EnableDebugLogs = false;
  std::unique_ptr<OfflineProfileData> ProfileData = std::make_unique<OfflineProfileData>();
  // The stored notifications; empty until the first LoadNotifications.
  std::unique_ptr<NotificationCollection> Notifications;

  static inline ProfileDataLoadedEvent OnProfileDataLoaded;
  static inline UserChestsUpdatedEvent OnUserChestsUpdated;
  static inline NotificationsUpdatedEvent OnNotificationsUpdated;
  static inline RewardChestsUpdatedEvent OnRewardChestsUpdated;
  static inline CurrencyChangedEvent OnCurrencyChanged;
  static inline UserStatsChangedEvent OnStatsChanged;
  // An item or player entered the profile for the first time: (item type, item id).
  static inline Event<int, int> OnItemUnlocked;
  // A spending operation found too little money: the cash page (true) or the coins page
  // (false) of the not-enough-funds popup should open. The menu's popup listens.
  static inline Event<bool> OnNotEnoughFunds;
  // Shows items in the pack popup and grants them from there; false when no popup can take
  // them now. The menu's pack popup sets it while it lives (the profile cannot name it).
  static inline std::function<bool(const std::vector<std::shared_ptr<Item>>&)> ShowInPackPopup;
  // Shows rewards in the pack popup, which credits them: (rewards, pack colour, rarity, the
  // slot being opened or null, starter pack, sealed pack skipped). Set by the same popup.
  static inline std::function<void(const std::vector<Reward>&, int, int, UserChest*, bool, bool)>
      ShowRewardsInPackPopup;
  // The tester's switches for every item in the locker room (forced unlocked or not); the
  // locker room's equipment menu listens.
  static inline Event<bool> OnToggleAllItems;
  static inline Event<bool> OnUnlockAllItems;

  Event<> OnUserChampionshipUpdated;
  Event<> OnPlayersPerTeamUpdated;
  Event<> OnUserLeveledUp;  // raised by the level-up reward screen, not by the holder
  Event<> OnTeamUpdated;
  Event<> OnUserTournamentUpdated;
  Event<> OnPlayerUpgraded;
  Event<> OnSeasonPassUpdated;
  Event<> OnLuckyShootoutUpdated;
  Event<> OnTournamentRewardsUpdated;

  std::vector<int> displayedBundles;
  bool useDebug = false;
  // The current opponent's emote personality and reply speed, valid while the flag is set: one
  // opponent keeps them through rematches; the main menu clears them.
  bool isOpponentEmoteStyleStored = false;
  int opponentEmoteCharStyle = 0;
  int opponentEmoteResponseTimeStyle = 0;
  void StoreOpponentEmoteStyle(int charStyle, int timeStyle);
  void ResetOpponentEmoteStyle() { isOpponentEmoteStyleStored = false; }

  // Full paths of the save files, set at creation.
  std::string profileFilePath, notificationsFilePath, playersFilePath, jerseysFilePath, pantsFilePath, bootsFilePath,
      emblemsFilePath, accessoryFilePath, basketballFilePath, kitsFilePath, teamFilePath, chest1Path, chest2Path,
      chest3Path, chest4Path, rewardChestsPath, tournamentPath, tournamentResultsPath, tierWinningsPath, seasonPassPath,
      freeRewardSetPath, goldenRewardSetPath, tournamentRewardsPath, championshipPath, championshipResultsPath,
      cupResultsPath;

  static constexpr char delimiter = ',';

  bool ForceItemsUnlocked = false;
  float chanceOfLockedPlayer = 50;
  int minRookieQuantity = 5, maxRookieQuantity = 10;
  int minProQuantity = 3, maxProQuantity = 7;
  int minEliteQuantity = 1, maxEliteQuantity = 1;
  int min2v2Level = 5;
  int min3v3Level = 10;
  int playersUnlocked = 1;
  int bonus2v2 = 10;
  int bonus3v3 = 15;
  bool initialised = false;
  std::shared_ptr<Item> rewardItem;
  bool rewardAdRequested = false;
  // The last profile text the server sent (backup text).
  std::string serverProfileData;
  Utility_PlayerPrefs::GameType lastGamePlayedType = Utility_PlayerPrefs::GameType::League;
  bool newUser = false;
  bool FORCE_DRAFT_AD_AVAILABLE = false;

  // The computer opponents' play style, worked out by the first opponent of the run and kept
  // (never saved) for every later one.
  void StoreOpponentAIPlayStyle(AIPlayStyle playStyle) {
    opponentAIPlayStyle = playStyle;
    isOpponentPlayStyleStored = true;
  }
  bool isOpponentPlayStyleStored = false;
  AIPlayStyle opponentAIPlayStyle = AIPlayStyle::NormalShooter;

 private:
  Routine DelayLogin();
  void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
  void BuildPaths();
  bool WriteProfileRecord();
  bool Unlock(std::vector<int>& unlocked, ItemType kind, int id, void (MainGameDataHolder::*save)());
  void SaveIdList(const std::string& path, const std::vector<int>& ids);
  // Fills `record` from the file; false (record untouched) when it is missing or damaged.
  template <class T>
  bool ReadRecord(const std::string& path, T& record, const SaveFileKind& kind = SaveFileKind::Record) {
    auto text = ReadSaveFile(path, kind);
    if (!text) return false;
    T read{};
    if (!ReadRecordText(path, *text, read)) {
      damagedFiles_.insert(path);
      return false;
    }
    record = std::move(read);
    return true;
  }
  // False (logged and copied aside) for a text that is not a JSON object with any field.
  template <class T>
  static bool ReadRecordText(const std::string& path, const std::string& text, T& record) {
    engine::JsonReadReport report;
    bool read = engine::ReadJsonInto(text, record, &report);
    if (!read || report.present.empty()) {
      SaveFileReader::ReportDamaged(path, read ? "it holds none of the record's fields" : "not JSON: " + report.error);
      return false;
    }
    ReportInvalidFields(path, report);
    return true;
  }
  static void ReportInvalidFields(const std::string& path, const engine::JsonReadReport& report);
  void Discard(const std::string& path);
  void ReportSaveFailure(const std::string& path, const std::string& reason);
  static bool Exists(const std::string& path);
  std::vector<std::string> ChestPaths() const { return {chest1Path, chest2Path, chest3Path, chest4Path}; }
  // The running tournament or championship, or nothing (logged with the operation's name).
  UserTournament* RunningTournament(const char* operation) const;
  UserChampionship* RunningChampionship(const char* operation) const;
  // Raises OnMenuAsked; with no menu scene to take it, the switch is only logged.
  static void ShowMenu(const char* menu);

  std::shared_ptr<BaseGameSettings> _gameSettings;
  std::string starterGrantPath;
  std::set<std::string> damagedFiles_;
  std::vector<std::string> saveFailures_;
  std::unique_ptr<engine::WriteJournal> matchResult_;
  bool savingAll_ = false;  // SaveAllData runs: damaged files stay as they are
  // The scene-load and advert subscriptions are made by the first profile load only, so each
  // event reaches the holder once however often the profile loads.
  bool loadSubscriptionsMade_ = false;
};

}  // namespace slamvik
