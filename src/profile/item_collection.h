#pragma once
// The item catalogue: the read-only description of everything a user can own (players and
// their kit), the courts, packs, bundles, tournaments, season passes, championships, the XP
// and upgrade tables, the basketball effect templates and a cache of the leaderboard rewards
// from the game server. One service, found or created on first use and kept across scene
// loads. The profile refers to catalogue records by kind and id; the lookups here turn such
// a pair back into a record, or nothing.
//
// At creation the catalogue loads its content from "Data/Catalogue" under the content roots
// (CatalogueLoader), registers a scene per court and validates everything; each problem is
// logged naming its file and record and kept in catalogueErrors().

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/resources.h"
#include "src/online/asset_update_time.h"
#include "src/online/leaderboard_reward.h"
#include "src/profile/accessory_set.h"
#include "src/profile/basketball.h"
#include "src/profile/body_type_settings.h"
#include "src/profile/boots.h"
#include "src/profile/bundle.h"
#include "src/profile/championship.h"
#include "src/profile/emblem.h"
#include "src/profile/item_purchase_settings.h"
#include "src/profile/item_type.h"
#include "src/profile/item_upgrade_data.h"
#include "src/profile/jersey.h"
#include "src/profile/kit.h"
#include "src/profile/level.h"
#include "src/profile/mini_game_reward_settings.h"
#include "src/profile/pack.h"
#include "src/profile/pants.h"
#include "src/profile/player.h"
#include "src/profile/season_pass.h"
#include "src/profile/tournament.h"
#include "src/profile/xp_level.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class ItemCollection final : public SingleInstance<ItemCollection, InstanceKind::Service> {
 public:
  // Reward kinds of the store.
  enum class BundleItemType {
    Cash = 1,
    Coins = 2,
    DoubleCash = 4,
    Player = 5,
    Helmet = 6,
    Jersey = 7,
    Pants = 8,
    Boots = 9,
    Level = 10,
    Tournament = 11,
    Emblem = 12,
    Special = 13,
    Team = 14,
    Chest = 17,
    DailyDeal = 18,
    BundleOffer = 19,
    MiniGamePass = 20,
    SeasonPass = 21,
    TeamBall = 22,
  };

  static constexpr const char* DefaultFolder = "Data/Catalogue";
  static constexpr const char* LeaderboardRewardsFileName = "/LeaderboardRewards.csv";

  ItemCollection();
  // Duplicate check, then the content load and the table and effect steps below.
  void Awake() override;
  // Sets the cache file's path and listens to the data manager's replies.
  void Start() override;

  // Replaces the whole catalogue with the content under `folder`; false when anything in it
  // failed validation (see catalogueErrors()).
  bool LoadCatalogue(std::string_view folder);
  const std::vector<std::string>& catalogueErrors() const { return catalogueErrors_; }

  // ---- lookups ----
  // The record of that kind (Player 0, Jersey 1, Pants 2, Boots 3, Emblem 4, Kit 5,
  // AccessorySet 9, Basketball 10) with that id; nothing for any other kind or id.
  std::shared_ptr<Item> GetItem(int type, int id) const;
  std::shared_ptr<Player> GetPlayer(int id) const { return FindById(Players, id); }
  std::shared_ptr<Jersey> GetJersey(int id) const { return FindById(Jerseys, id); }
  std::shared_ptr<::slamvik::Pants> GetPants(int id) const { return FindById(Pants, id); }
  std::shared_ptr<::slamvik::Boots> GetBoots(int id) const { return FindById(Boots, id); }
  std::shared_ptr<Emblem> GetEmblem(int id) const { return FindById(Emblems, id); }
  std::shared_ptr<AccessorySet> GetAccessorySet(int id) const { return FindById(AccessorySets, id); }
  std::shared_ptr<Basketball> GetBasketball(int id) const { return FindById(Basketballs, id); }
  std::shared_ptr<Kit> GetKit(int id) const { return FindById(Kits, id); }
  // The rig settings of a body type by its name ("Male_Normal", ...); the first when the
  // content repeats a name (the validator reports that); nothing for an unknown name.
  std::shared_ptr<::slamvik::BodyTypeSettings> GetBodyTypeSettings(std::string_view shortCode) const {
    return FindByShortCode(BodyTypeSettings, shortCode);
  }
  std::shared_ptr<Level> GetLevel(int id) const { return FindById(Levels, id); }
  std::shared_ptr<Level> GetLevelByShortCode(std::string_view shortCode) const {
    return FindByShortCode(Levels, shortCode);
  }
  std::shared_ptr<Pack> GetPack(int id) const { return FindById(Packs, id); }
  std::shared_ptr<Bundle> GetBundle(int id) const { return FindById(Bundles, id); }
  std::shared_ptr<Tournament> GetTournament(int id) const { return FindById(Tournaments, id); }
  // The upgrade row of a rarity and target training level, or nothing.
  const ItemUpgradeData* GetUpgradeData(int rarity, int level) const;

  // The championship the profile is playing, cached; nothing when none is running.
  std::shared_ptr<ChampionshipMode::Championship> GetCurrentChampionship();
  // The basketball effect template of that object name, or nothing.
  std::shared_ptr<const Template> GetEffectTemplate(std::string_view key) const;
  static ItemType SwapRewardType(BundleItemType type);

  // ---- creation steps ----
  void PopulateXPLevels();
  void PopulateItemUpgradeData();
  void PopulateParticleEffectDictionary();
  // The two tables' row parsers (header line skipped; short and non-numeric rows skipped).
  static std::vector<XPLevel> ParseXPLevels(std::string_view text);
  static std::vector<ItemUpgradeData> ParseItemUpgradeData(std::string_view text);

  // ---- the leaderboard-reward cache ----
  void DataManager_OnProfileReceived(const std::string& data);
  void DataManager_OnAssetUpdateTimeReceived(const AssetUpdateTime& updateTime);
  void DataManager_OnLeaderboardRewardsReceived(const std::vector<LeaderboardReward>& rewards);
  void LoadLeaderboardRewards();
  void SaveLeaderboardRewards();
  // The cache file's text, and back; false (rewards untouched) for a malformed text.
  std::string LeaderboardRewardsText() const;
  bool ReadLeaderboardRewardsText(std::string_view text);

  // ---- the catalogue (read-only once loaded) ----
  std::optional<std::string> xpLevelsCSV;         // the XP-level table text, if authored
  std::optional<std::string> itemUpgradeDataCSV;  // the upgrade table text, if authored
  std::vector<std::shared_ptr<Player>> Players;
  std::vector<std::shared_ptr<Jersey>> Jerseys;
  std::vector<std::shared_ptr<::slamvik::Boots>> Boots;
  std::vector<std::shared_ptr<::slamvik::Pants>> Pants;
  std::vector<std::shared_ptr<Emblem>> Emblems;
  std::vector<std::shared_ptr<AccessorySet>> AccessorySets;
  std::vector<std::shared_ptr<Basketball>> Basketballs;
  std::vector<std::shared_ptr<Kit>> Kits;
  std::vector<std::shared_ptr<::slamvik::BodyTypeSettings>> BodyTypeSettings;
  std::vector<std::shared_ptr<EmblemVariant>> EmblemVariants;
  std::vector<std::shared_ptr<Level>> Levels;
  std::vector<std::shared_ptr<Pack>> Packs;
  std::vector<XPLevel> XPLevels;
  std::vector<ItemUpgradeData> ItemUpradeDatas;
  std::vector<std::shared_ptr<BundleGroup>> BundleGroups;
  std::vector<std::shared_ptr<Bundle>> Bundles;
  std::vector<std::shared_ptr<Bundle>> MiniGameRewardBundles;
  std::vector<std::shared_ptr<Tournament>> Tournaments;
  ::slamvik::ItemPurchaseSettings ItemPurchaseSettings;
  std::vector<std::shared_ptr<SeasonPass>> SeasonPasses;
  std::vector<std::shared_ptr<::slamvik::SeasonPassRewards>> SeasonPassRewards;
  std::shared_ptr<Bundle> freeMiniGameRewardSet;
  std::shared_ptr<Bundle> goldenMiniGameRewardSet;
  // How the shoot-out redraws an entry of the free and of the golden set.
  MiniGameRewardSettings freeRewardSettings, goldenRewardSettings;
  std::vector<std::shared_ptr<const Template>> particleEffectCollection;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> BasketballParticleEffects;
  std::vector<std::shared_ptr<const Template>> TournamentRings;
  std::vector<std::shared_ptr<ChampionshipMode::Championship>> Championships;
  std::vector<std::shared_ptr<ChampionshipMode::Stage>> ChampionshipStages;
  std::vector<std::shared_ptr<ChampionshipMode::MapLocation>> MapLocations;
  std::vector<std::shared_ptr<ChampionshipMode::Bowl>> Bowls;
  std::shared_ptr<ChampionshipMode::Championship> _currentChampionship;
  std::vector<LeaderboardReward> LeaderboardRewards;
  DateTime LeaderboardRewardsUpdateTime = DateTime::MinValue();
  std::string leaderboardRewardsFilePath;

  bool debug = false;

  // The record with that id, or nothing.
  template <class T>
  static std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& records, int id) {
    for (const auto& r : records)
      if (r && r->Id == id) return r;
    return nullptr;
  }
  // The first record with that short code, or nothing.
  template <class T>
  static std::shared_ptr<T> FindByShortCode(const std::vector<std::shared_ptr<T>>& records,
                                            std::string_view shortCode) {
    for (const auto& r : records)
      if (r && r->ShortCode == shortCode) return r;
    return nullptr;
  }

 private:
  std::vector<std::string> catalogueErrors_;
};

}  // namespace slamvik
