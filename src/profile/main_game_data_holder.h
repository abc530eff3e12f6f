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
// (main_game_data_holder_economy.cpp), and the packs won on courts, reward packs and rule
// setters (main_game_data_holder_rewards.cpp).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/json/json_record.h"
#include "src/profile/reward.h"
#include "src/online/promo_bundle.h"
#include "src/online/user_notification.h"
#include "src/profile/base_game_settings.h"
#include "src/profile/item_type.h"
#include "src/profile/kit.h"
#include "src/profile/match_types.h"
#include "src/profile/offline_profile_data.h"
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
  // The menu bar's coin and cash effects come with the menu bar; `effectOrigin` and
  // `showEffect` are taken for it.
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
  // ---- match results on the competition records and packs ----
  // Not kept yet (they come with the competition records): each is logged and changes nothing.
  void AddWinnings(int index, int amount);
  void ChampionshipGameWon();
  void CupGameWon();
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
  void LoadRewardSet();
  // Picks the next free and golden reward sets among the catalogue's marked mini-game bundles
  // and stores them. Entries of items the user owns are redrawn by the shoot-out's reward
  // settings, which come with the mini-game.
  void GetNextRewardSets();

  // ---- the store ----
  // Replaces the whole file at `path` atomically by the encrypted text when `encrypt` is set
  // (every caller sets it); nothing is written otherwise. False (logged) when it failed.
  static bool SaveLocal(const std::string& path, const std::string& data, bool encrypt);
  // The file's decrypted text; the file's text as read when it is not in the encrypted form
  // (a plain file of an older version). An empty collection's file decrypts to "" and reads
  // as "". Nothing when the file is missing or unreadable.
  static std::optional<std::string> LoadLocalFromJSON_String(const std::string& path);
  // A record with its defaults, overwritten by the fields in the file (decrypted, or plain).
  // A file whose text is not a JSON object keeps the defaults; it is logged and a copy is kept
  // beside it ("<file>.broken-<ticks>") so the next save does not lose it.
  template <class T>
  static T LoadLocalFromJSON_DataAsset(const std::string& path) {
    T record{};
    auto text = LoadLocalFromJSON_String(path);
    if (!text || text->empty()) return record;
    engine::JsonReadReport report;
    if (!engine::ReadJsonInto(*text, record, &report)) ReportUnreadable(path, report);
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
  Ref<GameResultTracker> gameResultTracker;  // the last results; may be empty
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
  std::optional<std::string> ReadIfExists(const std::string& path) const;
  static bool Exists(const std::string& path);
  static void DeleteIfExists(const std::string& path);
  static void ReportUnreadable(const std::string& path, const engine::JsonReadReport& report);
  std::vector<std::string> ChestPaths() const { return {chest1Path, chest2Path, chest3Path, chest4Path}; }

  std::shared_ptr<BaseGameSettings> _gameSettings;
  // The scene-load and advert subscriptions are made by the first profile load only, so each
  // event reaches the holder once however often the profile loads.
  bool loadSubscriptionsMade_ = false;
};

}  // namespace slamvik
