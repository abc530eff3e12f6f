/*
 * Fills shoot-out reward entries by weighted draws and checks the tables those draws use. A draw
 * picks a type and a rarity for the entry's tier, then asks the profile holder for a locked item
 * of that kind. Without one, a second type table decides between currency and a pack. The draws
 * index the tables without checking their sizes, so Check has to come back empty before the
 * settings are used.
 */
#include "src/profile/mini_game_reward_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/profile/item.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/pack.h"
#include "src/shell/chance.h"

namespace slamvik {

namespace {

void CheckWeights(const std::vector<float>& weights, size_t count, const std::string& where,
                  std::vector<std::string>& errors) {
  if (weights.size() != count) {
    errors.push_back(where + ": needs " + std::to_string(count) + " weights, has " + std::to_string(weights.size()));
    return;
  }
  // Written as !(w >= 0) so that NaN is rejected too. The weights 0, 2, 1 pass, while 0, 0, 0 fail
  // the next test because nothing could be drawn.
  if (std::any_of(weights.begin(), weights.end(), [](float w) { return !(w >= 0); }))
    errors.push_back(where + ": a weight is negative");
  else if (std::none_of(weights.begin(), weights.end(), [](float w) { return w > 0; }))
    errors.push_back(where + ": no weight is above 0");
}

// A wrong number of tiers ends the check with one error; otherwise each tier is tested and can add
// its own. [5, 10] passes, [10, 5] and [-1, 3] do not.
void CheckRanges(const std::vector<std::vector<int>>& ranges, const std::string& where,
                 std::vector<std::string>& errors) {
  if (ranges.size() != static_cast<size_t>(MiniGameRewardSettings::TierCount)) {
    errors.push_back(where + ": needs a range per tier (4), has " + std::to_string(ranges.size()));
    return;
  }
  for (size_t t = 0; t < ranges.size(); ++t) {
    const auto& r = ranges[t];
    std::string at = where + " tier " + std::to_string(t);
    // The length is tested first because the next branch reads both elements.
    if (r.size() != 2)
      errors.push_back(at + ": needs [lower, upper]");
    else if (r[0] < 0 || r[0] > r[1])
      errors.push_back(at + ": [" + std::to_string(r[0]) + ", " + std::to_string(r[1]) +
                       ") is not a range of amounts (0 <= lower <= upper)");
  }
}

// Tier -1 becomes 0 and tier 6 becomes 3, so the result is a valid index into tables of four rows.
int Clamped(int tier) { return std::clamp(tier, 0, MiniGameRewardSettings::TierCount - 1); }

}  // namespace

// Collects all errors instead of stopping at the first; an empty list means the tables passed.
std::vector<std::string> MiniGameRewardSettings::Check(const std::string& where) const {
  std::vector<std::string> errors;
  if (TierRarityChance.size() != static_cast<size_t>(TierCount))
    errors.push_back(where + " TierRarityChance: needs a row per tier (4), has " +
                     std::to_string(TierRarityChance.size()));
  else
    for (size_t t = 0; t < TierRarityChance.size(); ++t)
      CheckWeights(TierRarityChance[t], 3, where + " TierRarityChance tier " + std::to_string(t), errors);
  CheckRanges(MinMaxCoins, where + " MinMaxCoins", errors);
  CheckRanges(MinMaxGems, where + " MinMaxGems", errors);
  CheckWeights(TypeChances, TypeCount, where + " TypeChances", errors);
  CheckWeights(TypeChancesItemOwned, TypeCount, where + " TypeChancesItemOwned", errors);
  // The loop indexes by type, so it runs only when the length is right; a wrong length was
  // reported just above. SetCurrencyOrPack can fill only the three types let through here.
  if (TypeChancesItemOwned.size() == static_cast<size_t>(TypeCount))
    for (int type = 0; type < TypeCount; ++type)
      if (TypeChancesItemOwned[type] > 0 && type != static_cast<int>(ItemType::Gems) &&
          type != static_cast<int>(ItemType::Coins) && type != static_cast<int>(ItemType::Chest))
        errors.push_back(
            where + " TypeChancesItemOwned: type " + std::to_string(type) +
            " stands in for an item that could not be drawn, so only cash, coins and packs may have weight");
  return errors;
}

// Accepts any number: values that are no item type fall to the default and give false.
bool MiniGameRewardSettings::IsItemKind(int type) {
  switch (static_cast<ItemType>(type)) {
    case ItemType::Player:
    case ItemType::Jersey:
    case ItemType::Pants:
    case ItemType::Boots:
    case ItemType::Emblem:
    case ItemType::AccessorySet:
    case ItemType::Basketball:
      return true;
    default:
      return false;
  }
}

void MiniGameRewardSettings::SetRandomBundleItem(BundleItem& entry, int tier) const {
  tier = Clamped(tier);
  entry.ItemType = Chance::WeightedChance(TypeChances);
  entry.ItemQuantity = 1;
  const auto& rarityWeights = TierRarityChance[static_cast<size_t>(tier)];
  // The draw gives an index from 0 to 2 and rarities start at 1, so the third weight stands for
  // rarity 3.
  int rarity = Chance::WeightedChance(rarityWeights) + 1;

  std::shared_ptr<Item> item;
  if (IsItemKind(entry.ItemType))
    if (MainGameDataHolder* holder = MainGameDataHolder::Current())
      item = holder->GetRandomLockedItem(static_cast<ItemType>(entry.ItemType), rarity,
                                         static_cast<int>(Item::ItemExclusivity::MiniGame), nullptr);
  if (item) {
    entry.ItemId = item->Id;
    return;
  }
  // Also reached when the first draw was not an item kind, so the type is then drawn again from
  // this second table.
  entry.ItemType = Chance::WeightedChance(TypeChancesItemOwned);
  SetCurrencyOrPack(entry, tier, rarity);
}

// Expects a tier already clamped and a quantity already set to 1, which is what a pack keeps.
void MiniGameRewardSettings::SetCurrencyOrPack(BundleItem& entry, int tier, int rarity) const {
  // Clears the old id. A leftover -1 would make GenerateRewardSet draw the entry again.
  entry.ItemId = 0;
  auto amount = [&](const std::vector<std::vector<int>>& ranges) {
    const auto& r = ranges[static_cast<size_t>(tier)];
    return Random::Range(r[0], r[1]);
  };
  if (entry.ItemType == static_cast<int>(ItemType::Chest)) {
    const auto& packs = ItemCollection::Current()->Packs;
    // The first pack in catalogue order with the rarity wins; further ones of that rarity are not
    // considered.
    auto pack = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p && p->Rarity == rarity; });
    if (pack != packs.end()) {
      entry.ItemId = (*pack)->Id;
      return;
    }
    Log::Warning(Log::Text("Shoot-out reward: no pack of rarity ", rarity, "; the tier's coins instead"));
    // Changing the type before the checks below lets the last one fill in the coins. A range of
    // [100, 200] gives 100 to 199, as the upper bound is exclusive.
    entry.ItemType = static_cast<int>(ItemType::Coins);
  }
  if (entry.ItemType == static_cast<int>(ItemType::Gems)) entry.ItemQuantity = amount(MinMaxGems);
  if (entry.ItemType == static_cast<int>(ItemType::Coins)) entry.ItemQuantity = amount(MinMaxCoins);
}

}  // namespace slamvik
