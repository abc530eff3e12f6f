/*
 * Fills the catalogue from content files, answers lookups by kind and id, and keeps a local copy
 * of the server's leaderboard rewards. Awake loads the catalogue; Start then sets the cache path
 * and subscribes to the data manager. A received profile first restores the rewards from the cache
 * file, then asks when they last changed. A newer time leads to a request for the rewards, and
 * that reply replaces the list and rewrites the file.
 */
#include "src/profile/item_collection.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "engine/culture/number_format.h"
#include "engine/storage/atomic_file.h"
#include "src/online/data_manager.h"
#include "src/profile/catalogue_loader.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/csv_int_table.h"

namespace slamvik {

ItemCollection::ItemCollection() = default;

void ItemCollection::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  LoadCatalogue(DefaultFolder);
}

void ItemCollection::Start() {
  // The file name begins with a slash, so plain joining gives the full path. It is set before the
  // subscriptions because loading and saving the rewards do nothing while the path is empty.
  leaderboardRewardsFilePath = Application::persistentDataPath() + LeaderboardRewardsFileName;
  Listen(DataManager::OnProfileReceived, [this](const std::string& data) { DataManager_OnProfileReceived(data); });
  Listen(DataManager::OnLeaderboardRewardsReceived,
         [this](const std::vector<LeaderboardReward>& rewards) { DataManager_OnLeaderboardRewardsReceived(rewards); });
  Listen(DataManager::OnAssetUpdateTimeReceived,
         [this](const AssetUpdateTime& time) { DataManager_OnAssetUpdateTimeReceived(time); });
}

bool ItemCollection::LoadCatalogue(std::string_view folder) {
  // Assigns instead of appending, so the list holds the problems of the latest load alone.
  catalogueErrors_ = CatalogueLoader::Load(folder, *this);
  // The populate step keeps a name that is already in the map, so without this clear a reload
  // would go on serving the earlier templates.
  BasketballParticleEffects.clear();
  // Names that clash in this step are logged but not added to catalogueErrors_, so by themselves
  // they do not make the load return false.
  PopulateParticleEffectDictionary();
  for (const auto& e : catalogueErrors_) Log::Error("Catalogue: " + e);
  Log::Debug(debug, Log::Text("Catalogue '", folder, "': ", Players.size(), " players, ", Levels.size(), " courts, ",
                              catalogueErrors_.size(), " problems"));
  return catalogueErrors_.empty();
}

// ---- lookups ----

std::shared_ptr<Item> ItemCollection::GetItem(int type, int id) const {
  // A number outside the enum is harmless here: it matches no case and ends in the default.
  switch (static_cast<ItemType>(type)) {
    case ItemType::Player:
      return GetPlayer(id);
    case ItemType::Jersey:
      return GetJersey(id);
    case ItemType::Pants:
      return GetPants(id);
    case ItemType::Boots:
      return GetBoots(id);
    case ItemType::Emblem:
      return GetEmblem(id);
    case ItemType::Kit:
      return GetKit(id);
    case ItemType::AccessorySet:
      return GetAccessorySet(id);
    case ItemType::Basketball:
      return GetBasketball(id);
    default:
      return nullptr;
  }
}

const ItemUpgradeData* ItemCollection::GetUpgradeData(int rarity, int level) const {
  for (const auto& row : ItemUpradeDatas)
    if (row.Rarity == rarity && row.Level == level) return &row;
  return nullptr;
}

// Looks the championship up again only when the profile's ChampionshipId differs from the cached
// record's Id. An id without a record caches null, so the next call searches again. With none
// running the cached record stays but is not returned.
std::shared_ptr<ChampionshipMode::Championship> ItemCollection::GetCurrentChampionship() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const UserChampionship* running =
      holder && holder->ProfileData ? holder->ProfileData->userChampionship.get() : nullptr;
  if (!running) return nullptr;
  if (_currentChampionship && _currentChampionship->Id == running->ChampionshipId) return _currentChampionship;
  _currentChampionship = FindById(Championships, running->ChampionshipId);
  return _currentChampionship;
}

std::shared_ptr<const Template> ItemCollection::GetEffectTemplate(std::string_view key) const {
  // The map's transparent comparator lets the string view be searched for without building a
  // string.
  auto it = BasketballParticleEffects.find(key);
  return it == BasketballParticleEffects.end() ? nullptr : it->second;
}

// The mapping cannot be reversed: Cash and DoubleCash both become Gems, so a caller that must
// double the amount has to look at the original kind.
ItemType ItemCollection::SwapRewardType(BundleItemType type) {
  switch (type) {
    case BundleItemType::Cash:
      return ItemType::Gems;
    case BundleItemType::Coins:
      return ItemType::Coins;
    case BundleItemType::DoubleCash:
      return ItemType::Gems;
    case BundleItemType::Player:
      return ItemType::Player;
    case BundleItemType::Jersey:
      return ItemType::Jersey;
    case BundleItemType::Pants:
      return ItemType::Pants;
    case BundleItemType::Boots:
      return ItemType::Boots;
    case BundleItemType::Emblem:
      return ItemType::Emblem;
    case BundleItemType::Chest:
      return ItemType::Chest;
    case BundleItemType::TeamBall:
      return ItemType::Basketball;
    default:
      return ItemType::Coins;  // Helmet, Level, Tournament and the rest
  }
}

// ---- creation steps ----

std::vector<XPLevel> ItemCollection::ParseXPLevels(std::string_view text) {
  // ParseRows drops rows with fewer than five numbers, so r[4] exists. The third and fourth
  // columns change places: "1,100,50,5,2" becomes {1, 100, 5, 50, 2}.
  std::vector<XPLevel> rows;
  // Columns: Level, XP, RewardCoins, RewardCash, RewardPackId (coins before cash).
  for (const auto& r : CsvIntTable::ParseRows(text, 5)) rows.push_back({r[0], r[1], r[3], r[2], r[4]});
  return rows;
}

std::vector<ItemUpgradeData> ItemCollection::ParseItemUpgradeData(std::string_view text) {
  std::vector<ItemUpgradeData> rows;
  // The columns fill ItemUpgradeData in its declaration order. All six are ints, so reordering the
  // struct's fields would still compile but mix up the values.
  for (const auto& r : CsvIntTable::ParseRows(text, 6)) rows.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
  return rows;
}

void ItemCollection::PopulateXPLevels() {
  // Without a table text the rows already present stay as they are.
  if (xpLevelsCSV) XPLevels = ParseXPLevels(*xpLevelsCSV);
}

void ItemCollection::PopulateItemUpgradeData() {
  if (itemUpgradeDataCSV) ItemUpradeDatas = ParseItemUpgradeData(*itemUpgradeDataCSV);
}

void ItemCollection::PopulateParticleEffectDictionary() {
  for (const auto& t : particleEffectCollection) {
    if (!t) continue;
    if (!BasketballParticleEffects.emplace(t->name(), t).second)
      Log::Error("Two basketball effect templates are named '" + t->name() + "'; the first one is kept");
  }
}

// ---- the leaderboard-reward cache ----

void ItemCollection::DataManager_OnProfileReceived(const std::string& /*data*/) {
  // The cache is read before the server is asked, so the stored rewards are available while the
  // reply is awaited and a later reply replaces them.
  LoadLeaderboardRewards();
  DataManager::Current()->GetAssetUpdateTime(static_cast<int>(ServerAssetType::LeaderboardRewards));
}

void ItemCollection::DataManager_OnAssetUpdateTimeReceived(const AssetUpdateTime& updateTime) {
  auto when = Culture::ParseDateTime(updateTime.UpdatedAt);
  // The empty check comes first because the comparison dereferences the parsed time. An equal time
  // is not newer and asks for nothing.
  if (!when || updateTime.AssetType != ServerAssetType::LeaderboardRewards || !(*when > LeaderboardRewardsUpdateTime))
    return;
  // Stored before the rewards arrive, so their save writes this time into the file. Reading the
  // cache leaves it alone, so the first reply of a run is compared with MinValue.
  LeaderboardRewardsUpdateTime = *when;
  DataManager::Current()->RequestAssets(static_cast<int>(ServerAssetType::LeaderboardRewards));
}

void ItemCollection::DataManager_OnLeaderboardRewardsReceived(const std::vector<LeaderboardReward>& rewards) {
  LeaderboardRewards = rewards;
  SaveLeaderboardRewards();
}

// Writes the time, then one comma-led group per reward: {1, 0, 1, 3, 500, 20} adds
// ",1:0:1:3:500:20". With no rewards the text is the time alone, which reads back as an empty
// list.
std::string ItemCollection::LeaderboardRewardsText() const {
  std::string text = Culture::FormatDateTime(LeaderboardRewardsUpdateTime, "G");
  for (const auto& r : LeaderboardRewards) {
    text += ',';
    text += std::to_string(r.Id) + ':' + std::to_string(r.LeaderboardIndex) + ':' + std::to_string(r.StartRank) + ':' +
            std::to_string(r.EndRank) + ':' + std::to_string(r.Coins) + ':' + std::to_string(r.Cash);
  }
  return text;
}

bool ItemCollection::ReadLeaderboardRewardsText(std::string_view text) {
  std::vector<LeaderboardReward> rewards;
  size_t start = text.find(',');  // the stored update time comes first and is not restored
  while (start != std::string_view::npos) {
    size_t end = text.find(',', start + 1);
    // The field lies between two commas, or runs from the last comma to the end of the text.
    std::string_view field =
        text.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
    int values[6];
    size_t from = 0;
    for (int k = 0; k < 6; ++k) {
      size_t colon = field.find(':', from);
      // The first five numbers must be followed by a colon and the sixth must not. A field of five
      // numbers fails at k = 4, one of seven at k = 5.
      if ((k < 5) != (colon != std::string_view::npos)) return false;
      auto v = Culture::ParseInt(
          field.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
      if (!v) return false;
      values[k] = *v;
      // After the sixth number colon is npos and this wraps to 0, but the loop ends before from is
      // used again.
      from = colon + 1;
    }
    rewards.push_back({values[0], values[1], values[2], values[3], values[4], values[5]});
    start = end;
  }
  // Replaced only once every field has parsed, since the returns above can leave halfway through
  // the text.
  LeaderboardRewards = std::move(rewards);
  return true;
}

void ItemCollection::LoadLeaderboardRewards() {
  // A cache file that does not exist yet is a normal first run, so it returns without the error
  // logged for an unreadable one.
  if (leaderboardRewardsFilePath.empty() || !std::filesystem::exists(leaderboardRewardsFilePath)) return;
  auto text = MainGameDataHolder::LoadLocalFromJSON_String(leaderboardRewardsFilePath);
  if (!text || !ReadLeaderboardRewardsText(*text))
    Log::Error("The leaderboard-reward cache '" + leaderboardRewardsFilePath +
               "' is not readable; the rewards stay as they were");
}

void ItemCollection::SaveLeaderboardRewards() {
  if (leaderboardRewardsFilePath.empty()) return;
  MainGameDataHolder::SaveLocal(leaderboardRewardsFilePath, LeaderboardRewardsText(), true);
}

}  // namespace slamvik
